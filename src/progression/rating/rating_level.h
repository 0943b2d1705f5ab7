#pragma once
// Grades of a rated level, lowest first; the simulated boards read them as numbers.
#include "frame/enum_names.h"

namespace Lorvane::Strategy::Rating {

enum class RatingLevel { F = 0, D = 1, C = 2, B = 3, A = 4, S = 5 };
inline constexpr GameFramework::EnumNames<RatingLevel, 6> kRatingLevelNames{{"F", "D", "C", "B", "A", "S"}};

}  // namespace Lorvane::Strategy::Rating
