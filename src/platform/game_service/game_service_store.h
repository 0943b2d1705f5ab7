#pragma once
// The local game service's data: accounts, and scores per board, player and
// time span, in tables of their own beside the preferences (prefs.db). The
// preferences hold the file's only connection (an exclusive lock), so the
// store borrows it; without an open store it keeps a private in-memory
// database, which is what tests and tools get.
//
// Used from the main thread only: the connection is shared with the
// preferences' save pass, and statements from two threads could fall inside
// each other's transactions.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "platform/game_service/leaderboard_score_data.h"
#include "platform/game_service/leaderboard_start.h"
#include "platform/game_service/leaderboard_time_span.h"
#include "platform/game_service/user_profile.h"

struct sqlite3;

namespace Lorvane::Platform::GameService {

class GameServiceStore {
 public:
  // `connection` names the database to use (not owned); unset or null: the
  // open preferences store, else a private in-memory database.
  explicit GameServiceStore(std::function<sqlite3*()> connection = {});
  ~GameServiceStore();
  GameServiceStore(const GameServiceStore&) = delete;
  GameServiceStore& operator=(const GameServiceStore&) = delete;

  bool UpsertPlayer(const UserProfile& profile);
  // The known accounts among `ids`, in the order asked; unknown ids are left out.
  bool LoadPlayers(const std::vector<std::string>& ids, std::vector<UserProfile>& out);
  // Keeps the best score per period (daily, weekly, all time); a new period
  // starts from the reported score.
  bool ReportScore(const std::string& boardId, const std::string& playerId, std::int64_t value,
                   Engine::DateTime utcNow);
  // One page of up to `rowCount` rows; false (and `out` with an error status)
  // when the database cannot be read.
  bool LoadScores(const std::string& boardId, LeaderboardStart start, int rowCount, LeaderboardTimeSpan span,
                  const std::string& playerId, Engine::DateTime utcNow, LeaderboardScoreData& out);

  // The service's day turns at 07:00 UTC (as the game's leaderboard clock),
  // its week on Sunday; all time has one period. In ticks.
  static std::int64_t PeriodStart(LeaderboardTimeSpan span, Engine::DateTime utcNow);

 private:
  sqlite3* Db();

  std::function<sqlite3*()> connection;
  sqlite3* own = nullptr;
  sqlite3* prepared = nullptr;  // the connection whose tables were made
};

}  // namespace Lorvane::Platform::GameService
