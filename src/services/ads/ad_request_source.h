#pragma once
// Where an ad was asked for. The values are stored in analytics and layout
// settings, so they keep their numbers.
#include "frame/enum_names.h"

namespace Lorvane::Ads {

enum class InterRequestSource { Win = 0, Failed = 1, AppPause = 2 };
enum class NativeRequestSource { Win = 0, Failed = 1, Recovery = 2 };
enum class RewardRequestSource {
  ChapterComplete = 0, LevelComplete = 1, FailedTryAgain = 2, FailedRecovery = 3, GameIcon = 4, FreeDiamonds = 5,
  DailyReward = 6, SkipLevel = 7
};
inline constexpr GameFramework::EnumNames<RewardRequestSource, 8> kRewardRequestSourceNames{
    {"ChapterComplete", "LevelComplete", "FailedTryAgain", "FailedRecovery", "GameIcon", "FreeDiamonds",
     "DailyReward", "SkipLevel"}};

}  // namespace Lorvane::Ads
