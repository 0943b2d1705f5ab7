#pragma once
// The period of a real leaderboard page.
namespace Lorvane::Leaderboard {

enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };

}  // namespace Lorvane::Leaderboard
