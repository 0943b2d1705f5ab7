#pragma once
// Moves a board after one finished level: the player gains its score but
// climbs at a controlled pace, and the competitors advance around it.
#include "leaderboard/score_info.h"

namespace Lorvane::Strategy::Rating {
class RatingScore;
}

namespace Lorvane::Leaderboard {

class FakeScoreUpdater {
 public:
  // `totalScore` and `ratingLevel` (0 to 5) of the finished level.
  static ScoreInfoList Update(const ScoreInfoList& scoreInfos, int totalScore, int ratingLevel);
  static ScoreInfoList Update(const ScoreInfoList& scoreInfos, const Strategy::Rating::RatingScore& score);

  // The most places the player may rise, or -1 for no limit.
  static int GetTargetRankUp(int rank, int ratingLevel);
  // How far apart the leaders are kept while the player is far below: 20 to
  // 60 for ranks 1 to 8, -1 elsewhere.
  static int GetScoreInterval(int rank);
};

}  // namespace Lorvane::Leaderboard
