#pragma once
// Presses its target in: scale 0.9 while the button is pressed, 1 otherwise,
// 0.1 s in-out sine, each change replacing the one under way.
#include "engine/node.h"
#include "engine/tween.h"
#include "frame/event_list.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::UI {

class ButtonController;

class ButtonAnimationController : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float kPressedScale = 0.9f;
  static constexpr float kDuration = 0.1f;

  // Bound from the template; its own node when unset.
  Engine::Handle<Engine::Node> target;

  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::TweenPtr scaleTween;
  GameFramework::Connection connection;
};

}  // namespace Lorvane::UI
