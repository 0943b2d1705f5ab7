#pragma once
// The winning streak on the result screens: the streak sentence with its
// number (WinningStreakText) and the milestone bar with its gift boxes
// (WinningStreakProgress), found among the widget's children. Built from the
// snapshot the streak manager showed last, then animated to the refreshed
// one, so the player sees the count move. Layouts without those widgets
// (an older template) fall back to a plain sentence and a bar.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"
#include "ui/progress_bar.h"

namespace Lorvane::Strategy::WinningStreak {
class WinningStreakText;
class WinningStreakProgress;
}  // namespace Lorvane::Strategy::WinningStreak

namespace Lorvane::Screens {

class ResultStreakWidget : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float duration = 0.75f;

  // Bound from the template; all optional (the plain fallback's parts).
  Engine::Handle<Engine::Text> text;
  Engine::Handle<UI::ProgressBar> progress;
  Engine::Handle<Engine::Text> textNumber;

  // Draws `count` in `group`; `hasStreak` picks the count over `emptyKey`.
  // Called again with the same count and a new group (after a group's last
  // gift), the boxes slide on to the new group and the bar refills.
  void Show(std::int32_t count, const std::vector<std::int32_t>& group, bool hasStreak, const std::string& emptyKey);
  // Moves the number and the bar to `count`: counting up is a win (the
  // "+n", the sparkles and, on a milestone, the lit gift box); counting
  // down drains the bar into `group`. Returns what to wait for.
  Engine::TweenPtr AnimateTo(std::int32_t count, const std::vector<std::int32_t>& group);
  std::int32_t Count() const { return shownCount; }

  Strategy::WinningStreak::WinningStreakText* StreakText() const { return streakText.Get(); }
  Strategy::WinningStreak::WinningStreakProgress* StreakProgress() const { return streakProgress.Get(); }

 protected:
  void OnInitialize() override;

 private:
  void DrawCount(std::int32_t count);
  Engine::TweenPtr Wait(float seconds);

  std::int32_t shownCount = 0;
  bool hasStreak = false;
  bool shown = false;
  std::string emptyKey;
  Engine::Handle<Strategy::WinningStreak::WinningStreakText> streakText;
  Engine::Handle<Strategy::WinningStreak::WinningStreakProgress> streakProgress;
};

}  // namespace Lorvane::Screens
