/*
 * Hands out the player's current or previous row as a shared pointer; false means entry was set to
 * null.
 */
#include "leaderboard/score_list_base.h"

namespace Lorvane::Leaderboard {

bool ScoreListBase::TryGetLocalUserScoreInfo(ScoreInfoPtr& entry) const {
  entry = localUserScoreInfo;
  return entry != nullptr;
}

bool ScoreListBase::TryGetPreviousLocalUserScoreInfo(ScoreInfoPtr& entry) const {
  entry = previousLocalUserScoreInfo;
  return entry != nullptr;
}

}  // namespace Lorvane::Leaderboard
