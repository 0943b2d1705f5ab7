#pragma once
// Tints its graphics with the colour of the button's state, all together,
// 0.1 s in-out sine. The graphics take the colour of the starting state at
// once, so a button created disabled looks disabled.
#include <vector>

#include "engine/graphic.h"
#include "engine/math_types.h"
#include "engine/tween.h"
#include "frame/event_list.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::UI {

class ButtonController;

class ButtonColorController : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float kDuration = 0.1f;

  // Bound from the template.
  std::vector<Engine::Handle<Engine::Graphic>> images;
  Engine::Color normalColor = Engine::Color::White();
  Engine::Color highlightedColor = Engine::Color::White();
  Engine::Color pressedColor = Engine::Color::FromHex(0xC8C8C8);
  Engine::Color disabledColor = Engine::Color::FromHex(0xA0A4B8);

  // The colour set for a state (ButtonController::ButtonState as a number).
  Engine::Color ColorFor(int state) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Tint(Engine::Color color, bool immediate);

  std::vector<Engine::TweenPtr> tweens;
  GameFramework::Connection connection;
};

}  // namespace Lorvane::UI
