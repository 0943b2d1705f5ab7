/*
 * Subscribes in Awake to the state changes of the button on its own node and answers each with one
 * scale tween. Without a button it does nothing.
 */
#include "ui/button_animation_controller.h"

#include "engine/tweens.h"
#include "ui/button_controller.h"

namespace Lorvane::UI {

void ButtonAnimationController::Awake() {
  auto* button = node().GetComponent<ButtonController>();
  if (!button) return;
  connection = button->OnStateChanged().Connect([this](ButtonController&, ButtonController::ButtonState s) {
    Engine::Node* n = target ? target.Get() : &node();
    KillTween(scaleTween);
    scaleTween = Engine::Tweens::Scale(*n, s == ButtonController::ButtonState::Pressed ? kPressedScale : 1.0f, kDuration);
    scaleTween->SetEase(Engine::Ease::InOutSine);
  });
}

void ButtonAnimationController::OnDestroy() {
  // Disconnecting first means no later state change can start a tween on the destroyed component.
  connection.Reset();
  KillTween(scaleTween);
}

}  // namespace Lorvane::UI
