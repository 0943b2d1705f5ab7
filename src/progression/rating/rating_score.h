#pragma once
// One computed score of a level: the basic part, four extra parts and what
// follows from them. Never persisted; only the best total is kept.
#include <cstdint>

#include "progression/rating/rating_level.h"

namespace Lorvane::Strategy::Rating {

class RatingScore {
 public:
  std::int32_t BasicScore() const { return basicScore; }
  void SetBasicScore(std::int32_t v) { basicScore = v; }
  std::int32_t ItemScore() const { return itemScore; }
  void SetItemScore(std::int32_t v) { itemScore = v; }
  std::int32_t OneTimeScore() const { return oneTimeScore; }
  void SetOneTimeScore(std::int32_t v) { oneTimeScore = v; }
  std::int32_t TimeScore() const { return timeScore; }
  void SetTimeScore(std::int32_t v) { timeScore = v; }
  std::int32_t WinningStreakScore() const { return winningStreakScore; }
  void SetWinningStreakScore(std::int32_t v) { winningStreakScore = v; }

  std::int32_t TotalScore() const;
  Rating::RatingLevel RatingLevel() const;
  // A part never shows above its full mark, but a part above it (not reachable
  // through the rules) widens the mark rather than reading e.g. "12/10".
  std::int32_t FullBasicScore() const;
  std::int32_t FullItemScore() const;
  std::int32_t FullOneTimeScore() const;
  std::int32_t FullTimeScore() const;
  std::int32_t FullWinningStreakScore() const;

 private:
  std::int32_t basicScore = 0;
  std::int32_t itemScore = 0;
  std::int32_t oneTimeScore = 0;
  std::int32_t timeScore = 0;
  std::int32_t winningStreakScore = 0;
};

}  // namespace Lorvane::Strategy::Rating
