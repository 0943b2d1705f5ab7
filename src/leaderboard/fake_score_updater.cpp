/*
 * Plays the effect of one finished level on a simulated board. Update adds the score to the
 * player's entry, holds the climb to what GetTargetRankUp allows, raises the competitors by random
 * amounts bounded around the player, and ranks the board again. The lists share their entries, so
 * the caller's entries change in place and `player` stays valid across each UpdateRank. A board
 * without the player is only ranked.
 */
#include "leaderboard/fake_score_updater.h"

#include <algorithm>
#include <cstdlib>

#include "engine/random.h"
#include "leaderboard/fake_score_utility.h"
#include "progression/rating/rating_score.h"

namespace Lorvane::Leaderboard {

namespace {

// A rise of 0 to `upper`; an upper bound below 0 (a competitor already past
// the cap) means no rise rather than a fall.
int RiseUpTo(int upper) { return FakeScoreUtility::Random(0, std::max(0, upper)); }

}  // namespace

int FakeScoreUpdater::GetTargetRankUp(int rank, int ratingLevel) {
  if (rank < 10 || ratingLevel < 1 || ratingLevel > 5) return -1;
  struct Band {
    int lo, hi;
  };
  // Rows: ranks 10-29, 30-99, 100-499, 500+; columns: levels 1 to 5.
  static constexpr Band kTable[4][5] = {
      {{0, 1}, {1, 2}, {1, 3}, {2, 4}, {3, 5}},
      {{2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}},
      {{3, 5}, {4, 7}, {6, 9}, {9, 12}, {12, 15}},
      {{5, 7}, {7, 9}, {9, 12}, {12, 15}, {15, 20}},
  };
  const int row = rank < 30 ? 0 : rank < 100 ? 1 : rank < 500 ? 2 : 3;
  // This cell is weighted rather than even: no climb in about one draw of five, otherwise one
  // place.
  if (row == 0 && ratingLevel == 1) return Engine::Random::value() < 0.2f ? 0 : 1;
  const Band band = kTable[row][ratingLevel - 1];
  return FakeScoreUtility::Random(band.lo, band.hi);
}

int FakeScoreUpdater::GetScoreInterval(int rank) {
  if (rank >= 1 && rank <= 8) return FakeScoreUtility::Random(20, 60);
  return -1;
}

ScoreInfoList FakeScoreUpdater::Update(const ScoreInfoList& scoreInfos, const Strategy::Rating::RatingScore& score) {
  return Update(scoreInfos, score.TotalScore(), static_cast<int>(score.RatingLevel()));
}

ScoreInfoList FakeScoreUpdater::Update(const ScoreInfoList& scoreInfos, int totalScore, int ratingLevel) {
  ScoreInfoList list = FakeScoreUtility::UpdateRank(scoreInfos);
  const ScoreInfoPtr player = FakeScoreUtility::GetLocalUserScoreInfo(list);
  if (!player) return list;
  const int r0 = player->rank;
  const int v0 = player->value;
  const int k = GetTargetRankUp(r0, ratingLevel);

  player->value += totalScore;
  list = FakeScoreUtility::UpdateRank(list);

  if (k != -1) {
    // From rank 50 with k = 5 the target is 45. If the score alone would reach rank 20, the
    // entries at 21 to 45 are put one point above the player, who then lands at 45.
    const int target = std::clamp(r0 - k, 1, static_cast<int>(list.size()));
    for (const auto& e : list)
      if (e->rank > player->rank && e->rank <= target) e->value = player->value + 1;
    list = FakeScoreUtility::UpdateRank(list);
  }

  const int rp = player->rank;
  // Bottom up, because the leaders' gap below reads entry i + 1, which must already have its final
  // value.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    ScoreInfo& e = *list[static_cast<std::size_t>(i)];
    if (&e == player.get()) continue;
    // Entries behind the player's old rank can at most reach the player's old score.
    if (e.rank > r0) {
      e.value += RiseUpTo(std::min(v0 - e.value, FakeScoreUtility::maxLevelScore));
    } else if (e.rank > rp) {
      e.value += RiseUpTo(std::min(player->value - e.value, FakeScoreUtility::maxLevelScore));
    } else {
      // Fewer than ten ranks away, a rise ends at most 9 points above the player: with the player
      // at 500, an entry at 503 gains 0 to 6.
      const int d = std::abs(e.rank - rp);
      if (d < 10) {
        e.value += RiseUpTo(9 + player->value - e.value);
      } else {
        // A leader far ahead has an upper bound below the lower one; the
        // rise then lies between the two, never outside them.
        const int upper = std::max(0, 34 + player->value - e.value);
        e.value += FakeScoreUtility::Random(FakeScoreUtility::minLevelScore, upper);
      }
    }
    // The last entry has nobody below it to keep a gap from, hence the size check.
    if (r0 >= 21 && i + 1 < static_cast<int>(list.size()) && e.rank <= 8) {
      const int g = GetScoreInterval(e.rank);
      if (g != -1) e.value = std::max(e.value, list[static_cast<std::size_t>(i) + 1]->value + g);
    }
  }
  return FakeScoreUtility::UpdateRank(list);
}

}  // namespace Lorvane::Leaderboard
