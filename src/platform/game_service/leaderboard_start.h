#pragma once
// Where a leaderboard page starts: at rank 1, or around the signed-in player.
namespace Lorvane::Platform::GameService {

enum class LeaderboardStart { TopScores = 0, PlayerCentered = 1 };

}  // namespace Lorvane::Platform::GameService
