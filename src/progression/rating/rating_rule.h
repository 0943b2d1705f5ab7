#pragma once
// The scoring rules of a level: full marks, how each part is earned and the
// least total of every grade.
#include <cstdint>

#include "progression/rating/rating_level.h"
#include "progression/rating/rating_score.h"

namespace Lorvane::Strategy::Rating {

struct RatingRule {
  static constexpr std::int32_t fullBasicScore = 10;
  static constexpr std::int32_t fullItemScore = 5;
  static constexpr std::int32_t fullOneTimeScore = 10;
  static constexpr std::int32_t fullTimeScore = 10;
  static constexpr std::int32_t fullWinningStreakScore = 20;

  // `totalTime` in seconds. A level that was not completed scores nothing at all.
  static RatingScore GetRatingScore(bool levelCompleted, bool itemUsed, bool oneTimePass, float totalTime,
                                    int winningStreakCount);
  static RatingLevel GetRatingLevel(std::int32_t score);
  // 0 for F and for any value outside the grades.
  static std::int32_t GetRatingLevelNeedScore(RatingLevel level);
};

}  // namespace Lorvane::Strategy::Rating
