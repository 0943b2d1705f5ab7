/*
 * Stores the two tallies, writes them as text and moves each bar to its share of ten, at once or
 * by a tween.
 */
#include "screens/game/correct_count_area.h"

#include <string>

#include "engine/node.h"
#include "engine/tweens.h"

namespace Lorvane::Screens {

void CorrectCountArea::UpdateCount(int correctCount, int wrongCount, bool immediate) {
  correct = correctCount;
  wrong = wrongCount;
  if (auto* t = textLeft.Get()) t->SetText(std::to_string(correct));
  if (auto* t = textRight.Get()) t->SetText(std::to_string(wrong));
  Fill(barLeft.Get(), correct, immediate, leftTween);
  Fill(barRight.Get(), wrong, immediate, rightTween);
}

void CorrectCountArea::Fill(Engine::Image* bar, int count, bool immediate, Engine::TweenPtr& tween) {
  if (!bar) return;
  // A move still running would overwrite the new fill, so it ends first, even for an immediate
  // change.
  if (tween) tween->Kill();
  // 7 answers give 7 / 10 = 0.7; without the cast the integer division would give 0.
  const float target = static_cast<float>(count) / kQuestionCount;
  if (immediate) {
    bar->SetFillAmount(target);
    return;
  }
  tween = Engine::Tweens::Fill(*bar, target, kFillDuration);
  tween->SetEase(Engine::Ease::InOutSine);
}

}  // namespace Lorvane::Screens
