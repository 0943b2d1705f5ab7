/*
 * Supplies the segment arrays under which records are stored. Each function builds its array on
 * the first call and returns a reference to that same static afterwards, so containers can return
 * it from StoragePaths without copying or lifetime concerns.
 */
#include "storage/storage_data_path.h"

namespace Lorvane::Storage {
namespace {
using GameFramework::Storage::Path;

StorageDataPath::PathArray User(const char* name) {
  return Path::GetPathArray({StorageDataPath::rootFolder, StorageDataPath::userFolder, name});
}
}  // namespace

// Every expansion defines a separate function with its own static array, initialized once even
// when threads race on the first call. AchievementPath, for example, yields the key
// "Lorvane_User_Achievement".
#define LORVANE_USER_PATH(Function, Segment)   \
  const StorageDataPath::PathArray& StorageDataPath::Function() { \
    static const PathArray paths = User(Segment); \
    return paths;                                 \
  }

const StorageDataPath::PathArray& StorageDataPath::ApplicationVersionDataPath() {
  // Sits under the application folder, so the User helper does not fit.
  static const PathArray paths = Path::GetPathArray({rootFolder, applicationFolder, "Version"});
  return paths;
}
// Some names differ by only a few letters, such as "DailyChallenge" and "DailyChallenged" or
// "Rate" and "Rating"; they are separate entries.
LORVANE_USER_PATH(UserPlayerDataPath, "Player")
LORVANE_USER_PATH(UserSettingsDataPath, "Settings")
LORVANE_USER_PATH(UserStrategyDataPath, "Strategy")
LORVANE_USER_PATH(UserDailyRewardDataPath, "DailyReward")
LORVANE_USER_PATH(UserRateDataPath, "Rate")
LORVANE_USER_PATH(UserGuideDataPath, "Guide")
LORVANE_USER_PATH(UserWinningStreakDataPath, "WinningStreak")
LORVANE_USER_PATH(UserContrastDataPath, "Contrast")
LORVANE_USER_PATH(UserOtherDataPath, "Other")
LORVANE_USER_PATH(DailyChallengePath, "DailyChallenge")
LORVANE_USER_PATH(DailyChallengedPath, "DailyChallenged")
LORVANE_USER_PATH(LeaderboardPath, "leaderboard")
LORVANE_USER_PATH(AdjustPath, "Adjust")
LORVANE_USER_PATH(RatingPath, "Rating")
LORVANE_USER_PATH(AchievementPath, "Achievement")
LORVANE_USER_PATH(ProfilePath, "Profile")
#undef LORVANE_USER_PATH

const StorageDataPath::PathArray& StorageDataPath::ProfileAvatarCachePath() {
  // Has four segments, one more than User builds.
  static const PathArray paths = Path::GetPathArray({rootFolder, userFolder, "Profile", "GooglePlayGamesAvatarCache"});
  return paths;
}

}  // namespace Lorvane::Storage
