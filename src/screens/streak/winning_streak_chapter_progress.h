#pragma once
// The four-step bar of a chapter on the win screen: one step per level,
// and the chapter gift once the fourth is passed.
#include <string>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::Strategy::WinningStreak {

class WinningStreakChapterProgress : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float progressDuration = 0.4f;
  static constexpr bool isFill = true;
  static constexpr float hideDuration = 0.25f;

  // Bound from the template; all optional.
  std::vector<Engine::Handle<Engine::Image>> steps;
  Engine::Handle<Engine::Image> mask;
  Engine::Handle<Engine::CanvasGroup> content;
  Engine::Handle<Engine::Node> background;
  // Resource path of the chapter gift's template.
  std::string giftTemplate;

  void Awake() override;
  // Steps done, 0..number of steps, at once.
  void SetProgress(int p);
  // The same, animated; returns the seconds to wait.
  float ToProgress(int p);
  // The gift under `parent`, as large on screen as the background box and over it.
  Engine::Node* ShowGiftBox(Engine::Node& parent);
  void HideProgress();
  // Lands `rect` from ten times its size while it fades in.
  static void ShowImage(Engine::Node& rect);

  float Fill() const { return mask ? mask->fillAmount() : 0.0f; }

 private:
  float StepCount() const { return steps.empty() ? 4.0f : static_cast<float>(steps.size()); }
  Engine::TweenPtr tween;
};

}  // namespace Lorvane::Strategy::WinningStreak
