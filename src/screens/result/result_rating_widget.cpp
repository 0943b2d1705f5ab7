/*
 * Writes a rating's grade name and total into two texts; an unbound text is skipped because
 * SetPlain returns on null.
 */
#include "screens/result/result_rating_widget.h"

#include <string>

#include "screens/result/result_text.h"

namespace Lorvane::Screens {

using Strategy::Rating::RatingScore;

std::string ResultRatingWidget::TotalText(const RatingScore& score) {
  // The full mark is the sum of five part maxima: 10, 20, 5, 10 and 10 give "/55".
  const int full = score.FullBasicScore() + score.FullItemScore() + score.FullOneTimeScore() + score.FullTimeScore() +
                   score.FullWinningStreakScore();
  return std::to_string(score.TotalScore()) + "/" + std::to_string(full);
}

void ResultRatingWidget::SetScore(const RatingScore& score) {
  ResultText::SetPlain(textGrade.Get(), std::string(Strategy::Rating::kRatingLevelNames.Name(score.RatingLevel())));
  ResultText::SetPlain(textTotal.Get(), TotalText(score));
}

}  // namespace Lorvane::Screens
