/*
 * Computes level scores from the play result and the current winning streak, and keeps the best
 * total per language and level in the stored rating data. Calculating changes nothing; a score
 * counts only once it is passed to SetRatingScore.
 */
#include "progression/rating/rating_manager.h"

#include "gameplay/user_records.h"
#include "progression/rating/rating_rule.h"

namespace Lorvane::Strategy::Rating {

Storage::StorageDatas::RatingData& RatingManager::RatingData() { return *Lorvane::Game::UserRecords::Rating(); }

RatingScore RatingManager::CalculateRatingScore(bool levelCompleted, bool itemUsed, bool oneTimePass,
                                                float totalTime) {
  const auto* streak = Lorvane::Game::UserRecords::WinningStreak();
  const int count = streak ? streak->WinningStreakCount() : 0;
  return RatingRule::GetRatingScore(levelCompleted, itemUsed, oneTimePass, totalTime, count);
}

void RatingManager::SetRatingScore(Language language, int levelIndex, const RatingScore& score) {
  auto& levels = RatingData().RatingDatas()[language];
  auto it = levels.find(levelIndex);
  // A first result is stored even when its total is 0, which marks the level as rated. Later only
  // a higher total replaces it: after 30, a 25 leaves 30 stored but still becomes the last score.
  if (it == levels.end() || it->second < score.TotalScore()) levels[levelIndex] = score.TotalScore();
  lastRatingScore = score;
}

bool RatingManager::TryGetBestScore(Language language, int levelIndex, int& total) {
  total = 0;
  // Looks up with find, since operator[] would add empty entries for levels that are merely
  // queried.
  auto& ratings = RatingData().RatingDatas();
  auto lang = ratings.find(language);
  if (lang == ratings.end()) return false;
  auto it = lang->second.find(levelIndex);
  if (it == lang->second.end()) return false;
  total = it->second;
  return true;
}

}  // namespace Lorvane::Strategy::Rating
