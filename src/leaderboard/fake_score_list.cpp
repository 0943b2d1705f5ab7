/*
 * Fetches one language's board from the manager, orders it by rank and picks out the player's
 * entries; the routine does this in one go without suspending.
 */
#include "leaderboard/fake_score_list.h"

#include <algorithm>

#include "leaderboard/fake_score_utility.h"
#include "leaderboard/leaderboard_manager.h"

namespace Lorvane::Leaderboard {

void FakeScoreList::Load() {
  scoreInfos = manager->LoadFakeScores(language);
  std::stable_sort(scoreInfos.begin(), scoreInfos.end(),
                   [](const ScoreInfoPtr& a, const ScoreInfoPtr& b) { return a->rank < b->rank; });
  localUserScoreInfo = FakeScoreUtility::GetLocalUserScoreInfo(scoreInfos);
  // Cleared first, so a reload that finds no previous entry does not keep the older one.
  previousLocalUserScoreInfo.reset();
  ScoreInfoPtr previous;
  if (manager->TryGetPreviousLocalUserInfo(language, previous)) previousLocalUserScoreInfo = previous;
}

Engine::Routine FakeScoreList::LoadScoreInfos() {
  Load();
  co_return;
}

}  // namespace Lorvane::Leaderboard
