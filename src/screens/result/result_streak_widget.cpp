/*
 * Shows a streak count with its milestone bar and then moves both to a new count. OnInitialize
 * looks up two child widgets; if either is there, Show and AnimateTo drive them and leave the
 * plain text and bar alone. shownCount links the calls: Show stores the count on screen and
 * AnimateTo starts from it, so Show has to come first.
 */
#include "screens/result/result_streak_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/tweens.h"
#include "progression/winning_streak/winning_streak_progress_model.h"
#include "screens/result/result_text.h"
#include "screens/streak/winning_streak_progress.h"
#include "screens/streak/winning_streak_text.h"

namespace Lorvane::Screens {

using Strategy::WinningStreak::WinningStreakProgress;
using Strategy::WinningStreak::WinningStreakProgressModel;
using Strategy::WinningStreak::WinningStreakText;

void ResultStreakWidget::OnInitialize() {
  if (auto* t = node().GetComponentInChildren<WinningStreakText>(true)) {
    streakText = Engine::Handle<WinningStreakText>(t);
    t->Initialize();
  }
  if (auto* p = node().GetComponentInChildren<WinningStreakProgress>(true)) {
    streakProgress = Engine::Handle<WinningStreakProgress>(p);
    p->Initialize();
  }
}

void ResultStreakWidget::Show(std::int32_t count, const std::vector<std::int32_t>& group, bool streak,
                              const std::string& key) {
  if (!IsInitialize()) Initialize();
  // Worked out before shown and shownCount change. shownCount starts at 0, so without the shown
  // flag a first call with a count of 0 would pass for a repeat.
  const bool again = shown && count == shownCount;
  shown = true;
  if (!key.empty()) emptyKey = key;
  if (WinningStreakText* t = streakText.Get()) {
    if (!again) {
      hasStreak = streak;
      t->SetCount(count);
      t->SetIsWin(streak, emptyKey);
    }
  }
  if (WinningStreakProgress* p = streakProgress.Get()) {
    if (again) {
      // The gift is paid: its box is collected, then the boxes move on.
      p->UpdateState();
      if (group != p->UIGroupCache()) {
        p->SetGroup(group);
        p->UpdateState();
        p->UpdateUITo(count, true, false);
      }
    } else {
      p->SetSnapshot(count, group);
    }
  }
  if (streakText || streakProgress) {
    shownCount = count;
    return;
  }
  hasStreak = streak;
  DrawCount(count);
  if (UI::ProgressBar* bar = progress.Get()) bar->SetProgress(WinningStreakProgressModel::Fill(count, group));
}

void ResultStreakWidget::DrawCount(std::int32_t count) {
  shownCount = count;
  // The empty-streak sentence appears only when hasStreak is false and the count is 0 or less.
  if (hasStreak || count > 0)
    ResultText::Set(text.Get(), "Winning streak_Victory", {std::to_string(count)});
  else
    ResultText::Set(text.Get(), emptyKey);
  ResultText::SetPlain(textNumber.Get(), std::to_string(count));
}

Engine::TweenPtr ResultStreakWidget::Wait(float seconds) {
  auto t = Engine::Tweens::DelayedCall(seconds, [] {});
  t->SetTarget(*this);
  return t;
}

Engine::TweenPtr ResultStreakWidget::AnimateTo(std::int32_t count, const std::vector<std::int32_t>& group) {
  if (streakText || streakProgress) {
    // An equal count is not a win, so going from 3 to 3 takes the same path as falling from 3 to
    // 0.
    const bool isWin = count > shownCount;
    // Both widgets move together, so the wait is the longer of their times: 0.4 and 0.9 seconds
    // give 0.9.
    float wait = 0;
    if (WinningStreakText* t = streakText.Get()) wait = std::max(wait, t->UpdateUITo(count, isWin));
    if (WinningStreakProgress* p = streakProgress.Get()) {
      // A win fills against the group it was shown in, so the milestone just
      // reached lights up; the next group comes after its gift (Show). A
      // loss drains into the group it fell back to.
      const bool groupChanged = !isWin && group != p->UIGroupCache();
      if (groupChanged) p->SetGroup(group);
      wait = std::max(wait, p->UpdateUITo(count, groupChanged, isWin));
      if (groupChanged) p->UpdateState();
    }
    shownCount = count;
    return Wait(wait);
  }
  const std::int32_t from = shownCount;
  const float fillFrom = progress ? progress->Progress() : 0.0f;
  const float fillTo = WinningStreakProgressModel::Fill(count, group);
  // The callbacks test this handle first, since the tween could fire after the widget is gone.
  Engine::Handle<ResultStreakWidget> self(this);
  auto t = Engine::Tweens::Float(0, 1, duration, [self, from, count, fillFrom, fillTo](float p) {
    if (!self) return;
    // From 2 to 5 at p = 0.5 gives 3.5, which rounds to 4. The text is redrawn only when the whole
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
