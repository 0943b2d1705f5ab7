/*
 * Draws a streak count with its bar and tweens both to a new count. Show must come first, as it
 * stores the streak flag and empty key that later redraws read.
 */
#include "screens/result/result_streak_widget.h"

#include <cmath>

#include "engine/tweens.h"
#include "progression/winning_streak/winning_streak_progress_model.h"
#include "screens/result/result_text.h"

namespace Lorvane::Screens {

using Strategy::WinningStreak::WinningStreakProgressModel;

void ResultStreakWidget::Show(std::int32_t count, const std::vector<std::int32_t>& group, bool streak,
                              const std::string& key) {
  hasStreak = streak;
  emptyKey = key;
  DrawCount(count);
  if (UI::ProgressBar* bar = progress.Get()) bar->SetProgress(WinningStreakProgressModel::Fill(count, group));
}

void ResultStreakWidget::DrawCount(std::int32_t count) {
  shownCount = count;
  // Without a streak, zero shows the empty message; a tween from 0 to 1 switches to the count text
  // halfway, when 0.5 rounds to 1.
  if (hasStreak || count > 0)
    ResultText::Set(text.Get(), "Winning streak_Victory", {std::to_string(count)});
  else
    ResultText::Set(text.Get(), emptyKey);
  ResultText::SetPlain(textNumber.Get(), std::to_string(count));
}

Engine::TweenPtr ResultStreakWidget::AnimateTo(std::int32_t count, const std::vector<std::int32_t>& group) {
  // Starts from what is drawn now, even if an earlier tween was cut short.
  const std::int32_t from = shownCount;
  const float fillFrom = progress ? progress->Progress() : 0.0f;
  const float fillTo = WinningStreakProgressModel::Fill(count, group);
  Engine::Handle<ResultStreakWidget> self(this);
  auto t = Engine::Tweens::Float(0, 1, duration, [self, from, count, fillFrom, fillTo](float p) {
    if (!self) return;
    // From 2 to 5 at p = 0.5 gives 3.5, shown as 4; the texts are rewritten only when the rounded
    // number changes.
    const auto shown = static_cast<std::int32_t>(std::lround(from + (count - from) * p));
    if (shown != self->shownCount) self->DrawCount(shown);
    if (UI::ProgressBar* bar = self->progress.Get()) bar->SetProgress(fillFrom + (fillTo - fillFrom) * p);
  });
  t->SetEase(Engine::Ease::InOutSine).SetTarget(*this);
  t->OnComplete([self, count] {
    if (self) self->DrawCount(count);
  });
  return t;
}

}  // namespace Lorvane::Screens
