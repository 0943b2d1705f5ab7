#pragma once
// The player's achievement level, from Beginner up to Immortal.
namespace Lorvane::Strategy::Achievement {

enum class AchievementLevelType { Beginner = 0, Trainee = 1, Amateur = 2, Expert = 3, Master = 4, Legend = 5, Immortal = 6 };

}  // namespace Lorvane::Strategy::Achievement
