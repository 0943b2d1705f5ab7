#pragma once
// A page of a leaderboard as the service returns it.
#include <optional>
#include <string>
#include <vector>

#include "platform/game_service/response_status.h"
#include "platform/game_service/score.h"

namespace Lorvane::Platform::GameService {

struct LeaderboardScoreData {
  std::string leaderboardId;
  ResponseStatus status = ResponseStatus::InternalError;
  // The signed-in player's own row (rank -1 without a score); none when signed out.
  std::optional<Score> playerScore;
  std::vector<Score> scores;
  // Scores in the period, all pages together.
  int approximateCount = 0;

  bool Valid() const { return IsValid(status); }
};

}  // namespace Lorvane::Platform::GameService
