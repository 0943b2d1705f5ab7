#include "progression/rating/rating_rule.h"

#include <algorithm>
#include <cmath>

namespace Lorvane::Strategy::Rating {

RatingScore RatingRule::GetRatingScore(bool levelCompleted, bool itemUsed, bool oneTimePass, float totalTime,
                                       int winningStreakCount) {
  RatingScore score;
  if (!levelCompleted) return score;
  score.SetBasicScore(fullBasicScore);
  if (!itemUsed) score.SetItemScore(fullItemScore);
  if (oneTimePass) score.SetOneTimeScore(fullOneTimeScore);
  // Every started five seconds beyond the question time costs a point; the
  // division stays in single precision so 30.0 s is exactly one step.
  // Clamped before the conversion so an absurd time cannot overflow the int.
  const float time = 10.0f - std::ceil((totalTime - 25.0f) / 5.0f);
  score.SetTimeScore(static_cast<std::int32_t>(std::clamp(time, 1.0f, static_cast<float>(fullTimeScore))));
  score.SetWinningStreakScore(std::clamp(winningStreakCount, 0, fullWinningStreakScore));
  return score;
}

RatingLevel RatingRule::GetRatingLevel(std::int32_t score) {
  if (score > 34) return RatingLevel::S;
  if (score > 24) return RatingLevel::A;
  if (score >= 20) return RatingLevel::B;
  if (score > 14) return RatingLevel::C;
  if (score > 0) return RatingLevel::D;
  return RatingLevel::F;
}

std::int32_t RatingRule::GetRatingLevelNeedScore(RatingLevel level) {
  switch (level) {
    case RatingLevel::D: return 10;
    case RatingLevel::C: return 15;
    case RatingLevel::B: return 20;
    case RatingLevel::A: return 25;
    case RatingLevel::S: return 35;
    default: return 0;
  }
}

}  // namespace Lorvane::Strategy::Rating
