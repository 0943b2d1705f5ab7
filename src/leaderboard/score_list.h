#pragma once
// A page of a real leaderboard of the game service: the top rows and the
// rows around the player, with the players' names and pictures.
#include <memory>
#include <string>

#include "leaderboard/score_list_base.h"
#include "leaderboard/time_scope.h"
#include "platform/game_service/score.h"

namespace Lorvane::Leaderboard {

class LeaderboardManager;

class ScoreList : public ScoreListBase {
 public:
  static constexpr float iconTimeout = 4.0f;
  // A reply that never comes ends its wait after this many seconds of real time.
  static constexpr float replyTimeout = 15.0f;

  ScoreList(std::string id, TimeScope scope, LeaderboardManager& manager)
      : leaderboardId(std::move(id)), timeScope(scope), manager(&manager) {}

  // Ends with the rows gathered so far when a page is invalid (none when the
  // first page is), so the screen can show its empty state.
  Engine::Routine LoadScoreInfos() override;

  static ScoreInfoPtr GetScoreInfo(const Platform::GameService::Score& score);

  std::string leaderboardId;
  TimeScope timeScope;

 private:
  LeaderboardManager* manager;
};

}  // namespace Lorvane::Leaderboard
