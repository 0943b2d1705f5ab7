/*
 * Derives the total, the grade and the displayed full marks from the five stored parts. Each is
 * computed on every call, so setting a part later cannot leave an old total behind.
 */
#include "progression/rating/rating_score.h"

#include <algorithm>

#include "progression/rating/rating_rule.h"

namespace Lorvane::Strategy::Rating {

std::int32_t RatingScore::TotalScore() const {
  return basicScore + itemScore + oneTimeScore + timeScore + winningStreakScore;
}

// For example, parts 10, 5, 10, 10 and 3 total 38, which is above 34 and grades as S.
RatingLevel RatingScore::RatingLevel() const { return RatingRule::GetRatingLevel(TotalScore()); }

// The larger value wins: a part of 0 still shows "0/10", while 12 would show "12/12".
std::int32_t RatingScore::FullBasicScore() const { return std::max(RatingRule::fullBasicScore, basicScore); }
std::int32_t RatingScore::FullItemScore() const { return std::max(RatingRule::fullItemScore, itemScore); }
std::int32_t RatingScore::FullOneTimeScore() const { return std::max(RatingRule::fullOneTimeScore, oneTimeScore); }
std::int32_t RatingScore::FullTimeScore() const { return std::max(RatingRule::fullTimeScore, timeScore); }
std::int32_t RatingScore::FullWinningStreakScore() const {
  return std::max(RatingRule::fullWinningStreakScore, winningStreakScore);
}

}  // namespace Lorvane::Strategy::Rating
