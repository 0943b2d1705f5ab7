#pragma once
// The segments of every stored record. The stored key is the segments joined
// with "_"; these literals are what players' saved data is found by, so they
// never change (note the lower-case "leaderboard").
#include "storage/framework/path.h"

namespace Lorvane::Storage {

class StorageDataPath {
 public:
  using PathArray = GameFramework::Storage::PathArray;

  static constexpr const char* rootFolder = "Lorvane";
  static constexpr const char* applicationFolder = "Application";
  static constexpr const char* userFolder = "User";

  static const PathArray& ApplicationVersionDataPath();
  static const PathArray& UserPlayerDataPath();
  static const PathArray& UserSettingsDataPath();
  static const PathArray& UserStrategyDataPath();
  static const PathArray& UserDailyRewardDataPath();
  static const PathArray& UserRateDataPath();
  static const PathArray& UserGuideDataPath();
  static const PathArray& UserWinningStreakDataPath();
  static const PathArray& UserContrastDataPath();
  static const PathArray& UserOtherDataPath();
  static const PathArray& DailyChallengePath();
  static const PathArray& DailyChallengedPath();
  static const PathArray& LeaderboardPath();
  static const PathArray& AdjustPath();
  static const PathArray& RatingPath();
  static const PathArray& AchievementPath();
  static const PathArray& ProfilePath();
  // Not a record: the cached platform avatar picture, a PNG file under the
  // persistent data folder once ".png" is appended to the last segment.
  static const PathArray& ProfileAvatarCachePath();
};

}  // namespace Lorvane::Storage
