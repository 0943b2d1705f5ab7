#pragma once
// One row of a leaderboard page. A rank of -1 means the player has no score
// in the page's period.
#include <cstdint>
#include <string>

namespace Lorvane::Platform::GameService {

struct Score {
  std::string leaderboardId;
  std::string userId;
  int rank = -1;
  std::int64_t value = 0;
  bool operator==(const Score&) const = default;
};

}  // namespace Lorvane::Platform::GameService
