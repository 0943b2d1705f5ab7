/*
 * Defines the achievement kinds together with a name table, which serves both text output and the
 * storage key, so the two share one spelling.
 */
#pragma once
// What an achievement counts.
#include <string_view>

#include "frame/enum_names.h"
#include "storage/framework/enum_key.h"

namespace Lorvane::Strategy::Achievement {

enum class AchievementType {
  PassLevelNormal = 0, PassLevelRiddles = 1, Login = 2, UseEraseProps = 3, UseTimeProps = 4, WinningStreak = 5,
  Leaderboard = 6, Gem = 7, Avatar = 8, AvatarFrame = 9
};
// Entries must follow the numeric order of the enum, so that value 2 finds "Login"; a new kind
// needs its name here and a larger size.
inline constexpr GameFramework::EnumNames<AchievementType, 10> kAchievementTypeNames{
    {"PassLevelNormal", "PassLevelRiddles", "Login", "UseEraseProps", "UseTimeProps", "WinningStreak", "Leaderboard",
     "Gem", "Avatar", "AvatarFrame"}};
inline std::string_view ToString(AchievementType t) { return kAchievementTypeNames.Name(t); }

}  // namespace Lorvane::Strategy::Achievement

// Placed outside the achievement namespace, because a template can only be specialised from a
// namespace that encloses it.
template <>
struct GameFramework::Storage::EnumKey<Lorvane::Strategy::Achievement::AchievementType>
    : GameFramework::Storage::EnumKeyFromTable<Lorvane::Strategy::Achievement::AchievementType,
                                               Lorvane::Strategy::Achievement::kAchievementTypeNames> {};
