#pragma once
// The winning streak on the result screens: its message or count and the
// bar towards the group's last milestone. It is built from the snapshot the
// streak manager showed last, then animated to the refreshed one, so the
// player sees the count move. (A simple stand-in for the streak feature's
// own widgets, with the same calls.)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"
#include "ui/progress_bar.h"

namespace Lorvane::Screens {

class ResultStreakWidget : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float duration = 0.75f;

  // Bound from the template; all optional.
  Engine::Handle<Engine::Text> text;
  Engine::Handle<UI::ProgressBar> progress;
  Engine::Handle<Engine::Text> textNumber;

  // Draws `count` in `group`; `hasStreak` picks the count text over `emptyKey`.
  void Show(std::int32_t count, const std::vector<std::int32_t>& group, bool hasStreak, const std::string& emptyKey);
  // Moves the number and the bar to `count` in `group`.
  Engine::TweenPtr AnimateTo(std::int32_t count, const std::vector<std::int32_t>& group);
  std::int32_t Count() const { return shownCount; }

 private:
  void DrawCount(std::int32_t count);

  std::int32_t shownCount = 0;
  bool hasStreak = false;
  std::string emptyKey;
};

}  // namespace Lorvane::Screens
