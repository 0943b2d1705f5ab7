#pragma once
// The seven buttons of the daily reward ladder.
#include "frame/enum_names.h"

namespace Lorvane::Strategy::DailyReward {

enum class DailyRewardType { Day1 = 0, Day2 = 1, Day3 = 2, Day4 = 3, Day5 = 4, Day6 = 5, Day7 = 6 };
inline constexpr GameFramework::EnumNames<DailyRewardType, 7> kDailyRewardTypeNames{
    {"Day1", "Day2", "Day3", "Day4", "Day5", "Day6", "Day7"}};

}  // namespace Lorvane::Strategy::DailyReward
