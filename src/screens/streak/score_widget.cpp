/*
 * Resolves a score line's label through RatingTexts and lays it out with ResultText. A failed
 * look-up skips only the label, so the value is written either way.
 */
#include "screens/streak/score_widget.h"

#include "progression/rating/rating_tip_text.h"
#include "screens/result/result_text.h"
#include "screens/streak/rating_texts.h"

namespace Lorvane::Strategy::Rating {

void ScoreWidget::SetScore(const std::string& key, int score, int full) {
  std::string label;
  if (RatingTexts::TryGetText(key, label))
    Screens::ResultText::SetPlain(textLabel.Get(), Screens::ResultText::Layout({Screens::ResultText::Prepare(label), ":"}));
  Screens::ResultText::SetPlain(textValue.Get(), RatingTipText::ScoreValueText(score, full));
}

}  // namespace Lorvane::Strategy::Rating
