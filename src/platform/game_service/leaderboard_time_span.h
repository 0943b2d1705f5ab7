#pragma once
// Which period a leaderboard page covers.
namespace Lorvane::Platform::GameService {

enum class LeaderboardTimeSpan { Daily = 0, Weekly = 1, AllTime = 2 };

}  // namespace Lorvane::Platform::GameService
