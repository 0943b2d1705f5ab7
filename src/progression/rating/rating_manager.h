#pragma once
// Rates every finished or failed Normal level, keeps the best total per
// language and level, and holds the last score for the end screens and the
// leaderboard.
#include <optional>

#include "frame/shared_types.h"
#include "progression/rating/rating_score.h"

namespace Lorvane::Storage::StorageDatas {
class RatingData;
}

namespace Lorvane::Strategy::Rating {

class RatingManager {
 public:
  using Language = GameFramework::Localization::Language;

  // The rules with the current winning streak.
  RatingScore CalculateRatingScore(bool levelCompleted, bool itemUsed, bool oneTimePass, float totalTime);
  // Keeps the better total only; always remembers `score` as the last one.
  void SetRatingScore(Language language, int levelIndex, const RatingScore& score);
  // The best stored total; false when the level was never rated.
  bool TryGetBestScore(Language language, int levelIndex, int& total);

  // Empty until the first computation.
  const std::optional<RatingScore>& LastRatingScore() const { return lastRatingScore; }
  void SetLastRatingScore(std::optional<RatingScore> score) { lastRatingScore = score; }

  Storage::StorageDatas::RatingData& RatingData();

 private:
  std::optional<RatingScore> lastRatingScore;
};

}  // namespace Lorvane::Strategy::Rating
