/*
 * Shows a rating by handing it to a RatingWidget on this node or below it; without one, SetScore
 * writes the level name and the total into the bound texts instead.
 */
#include "screens/result/result_rating_widget.h"

#include <string>

#include "screens/result/result_text.h"
#include "screens/streak/rating_widget.h"
#include "ui/view/view_element_controller.h"

namespace Lorvane::Screens {

using Strategy::Rating::RatingScore;
using Strategy::Rating::RatingWidget;

std::string ResultRatingWidget::TotalText(const RatingScore& score) {
  // The full mark is the sum of five partial maxima: 20 + 10 + 5 + 10 + 10 gives 55, so a total of
  // 41 reads "41/55".
  const int full = score.FullBasicScore() + score.FullItemScore() + score.FullOneTimeScore() + score.FullTimeScore() +
                   score.FullWinningStreakScore();
  return std::to_string(score.TotalScore()) + "/" + std::to_string(full);
}

RatingWidget* ResultRatingWidget::Widget() const {
  if (auto* w = node().GetComponent<RatingWidget>()) return w;
  return node().GetComponentInChildren<RatingWidget>(true);
}

void ResultRatingWidget::SetScore(const RatingScore& score) {
  if (RatingWidget* widget = Widget()) {
    widget->SetScore(score);
    // The pop-up goes to the screen's top, drawn above everything else on it.
    if (auto* view = node().GetComponentInParent<UI::View::ViewElementController>()) widget->SetPopupParent(view->node());
    // Leaving here keeps textGrade and textTotal untouched whenever the rating's own widget has
    // taken the score.
    return;
  }
  ResultText::SetPlain(textGrade.Get(), std::string(Strategy::Rating::kRatingLevelNames.Name(score.RatingLevel())));
  ResultText::SetPlain(textTotal.Get(), TotalText(score));
}

}  // namespace Lorvane::Screens
