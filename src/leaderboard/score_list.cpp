/*
 * Loads leaderboard rows in two waits: first the scores through LeaderboardManager::LoadScores,
 * then the profiles of the ids found there through LoadUsers. Callbacks write into shared holders
 * and set a flag that the coroutine polls, so a reply arriving after the timeout still has valid
 * memory to write to. The manager is held by plain pointer and must outlive a running load.
 */
#include "leaderboard/score_list.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/time.h"
#include "leaderboard/icon_downloader.h"
#include "leaderboard/leaderboard_manager.h"

namespace Lorvane::Leaderboard {

using Platform::GameService::Score;
using Platform::GameService::UserProfile;

namespace {

// A reply being waited for, awaited by reference: a WaitUntil predicate
// that owns shared state is freed twice by this compiler's coroutines.
class PendingReply : public Engine::AsyncOperation {
 public:
  explicit PendingReply(float timeout) : start(Engine::Time::realtimeSinceStartup()), timeout(timeout) {}
  // Ends on the reply or on the timeout, whichever is first: with a timeout of 15 and a start at
  // 100.0, waiting stops at 115.0 even if done is still false.
  bool keepWaiting() const override { return !*done && Engine::Time::realtimeSinceStartup() - start < timeout; }
  // Shared with the callback, which may outlive this object.
  std::shared_ptr<bool> done = std::make_shared<bool>(false);

 private:
  double start;
  float timeout;
};

}  // namespace

ScoreInfoPtr ScoreList::GetScoreInfo(const Score& score) {
  return std::make_shared<ScoreInfo>(score.userId, false, false, score.rank, static_cast<std::int32_t>(score.value),
                                     std::make_shared<IconDownloader>(iconTimeout), ScoreInfo::AvatarType::Type0,
                                     ScoreInfo::AvatarFrameType::Type0);
}

Engine::Routine ScoreList::LoadScoreInfos() {
  scoreInfos.clear();
  localUserScoreInfo.reset();

  struct Pages {
    std::optional<Score> player;
    std::vector<Score> scores;
  };
  auto pages = std::make_shared<Pages>();
  PendingReply pagesReply(replyTimeout);
  manager->LoadScores(leaderboardId, timeScope,
                      [pages, done = pagesReply.done](std::optional<Score> player, std::vector<Score> scores) {
                        pages->player = std::move(player);
                        pages->scores = std::move(scores);
                        *done = true;
                      });
  co_await pagesReply;

  std::sort(pages->scores.begin(), pages->scores.end(), [](const Score& a, const Score& b) { return a.rank < b.rank; });
  for (const auto& s : pages->scores) scoreInfos.push_back(GetScoreInfo(s));
  // Rank -1 counts as no placement, so such a player gets no row and localUserScoreInfo stays
  // null.
  if (pages->player && pages->player->rank != -1) {
    auto same = std::find_if(scoreInfos.begin(), scoreInfos.end(),
                             [&](const ScoreInfoPtr& e) { return e->id == pages->player->userId; });
    if (same != scoreInfos.end()) {
      // Already among the rows: one object, so the name found below reaches both.
      localUserScoreInfo = *same;
    } else {
      localUserScoreInfo = GetScoreInfo(*pages->player);
      scoreInfos.push_back(localUserScoreInfo);
    }
  }
  // The player's row may have been appended last: ranks 1, 2, 5 plus a player at 3 become 1, 2, 3,
  // 5. Stability keeps a page row ahead of an appended player of equal rank.
  std::stable_sort(scoreInfos.begin(), scoreInfos.end(),
                   [](const ScoreInfoPtr& a, const ScoreInfoPtr& b) { return a->rank < b->rank; });
  if (scoreInfos.empty()) co_return;

  auto users = std::make_shared<std::vector<UserProfile>>();
  std::vector<std::string> ids;
  for (const auto& e : scoreInfos) ids.push_back(e->id);
  PendingReply usersReply(replyTimeout);
  manager->LoadUsers(ids, [users, done = usersReply.done](std::vector<UserProfile> profiles) {
    *users = std::move(profiles);
    *done = true;
  });
  co_await usersReply;
  for (const auto& e : scoreInfos) {
    auto p = std::find_if(users->begin(), users->end(),
                          [&](const UserProfile& u) { return u.id == e->id; });
    // A row without a profile keeps its empty name; after a timeout that holds for every row.
    if (p == users->end()) continue;
    e->userName = p->userName;
    if (auto* icon = dynamic_cast<IconDownloader*>(e->iconDownloader.get())) icon->SetUserProfile(*p);
  }
}

}  // namespace Lorvane::Leaderboard
