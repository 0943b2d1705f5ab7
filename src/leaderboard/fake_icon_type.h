#pragma once
// The flag of a simulated entry. Local marks the player's own entry; China is
// never drawn for competitors (see FakeScoreGenerator).
#include "frame/enum_names.h"

namespace Lorvane::Leaderboard {

enum class FakeIconType {
  Local = 0, China = 1, Denmark = 2, Russia = 3, Iceland = 4, Canada = 5, Hungary = 6, India = 7, Nigeria = 8,
  Brazil = 9, Germany = 10, Italy = 11, Norway = 12, Singapore = 13, France = 14, Poland = 15, Australia = 16,
  Sweden = 17, Switzerland = 18, America = 19, Finland = 20, England = 21, Netherlands = 22, Philippines = 23,
  Portugal = 24, Spain = 25
};
inline constexpr GameFramework::EnumNames<FakeIconType, 26> kFakeIconTypeNames{
    {"Local", "China", "Denmark", "Russia", "Iceland", "Canada", "Hungary", "India", "Nigeria", "Brazil", "Germany",
     "Italy", "Norway", "Singapore", "France", "Poland", "Australia", "Sweden", "Switzerland", "America", "Finland",
     "England", "Netherlands", "Philippines", "Portugal", "Spain"}};
inline constexpr int kFakeIconTypeCount = 26;

}  // namespace Lorvane::Leaderboard
