/*
 * Turns the button's state into a colour and applies it to the whole list of graphics, directly in
 * Awake and by tweens on later changes. Each tint kills the tweens of the previous one first, so
 * two never compete for the same graphic.
 */
#include "ui/button_color_controller.h"

#include "engine/node.h"
#include "engine/tweens.h"
#include "ui/button_controller.h"

namespace Lorvane::UI {

Engine::Color ButtonColorController::ColorFor(int state) const {
  switch (static_cast<ButtonController::ButtonState>(state)) {
    case ButtonController::ButtonState::Highlighted: return highlightedColor;
    case ButtonController::ButtonState::Pressed: return pressedColor;
    case ButtonController::ButtonState::Disabled: return disabledColor;
    case ButtonController::ButtonState::Normal: break;
  }
  // A number outside the enum also ends here and gets the normal colour.
  return normalColor;
}

void ButtonColorController::Awake() {
  auto* button = node().GetComponent<ButtonController>();
  if (!button) return;
  // The state a button is created with follows its interactable flag.
  Tint(ColorFor(static_cast<int>(button->Interactable() ? ButtonController::ButtonState::Normal
                                                        : ButtonController::ButtonState::Disabled)),
       true);
  connection = button->OnStateChanged().Connect([this](ButtonController&, ButtonController::ButtonState s) {
    Tint(ColorFor(static_cast<int>(s)), false);
  });
}

void ButtonColorController::Tint(Engine::Color color, bool immediate) {
  for (auto& t : tweens) KillTween(t);
  tweens.clear();
  for (auto& handle : images) {
    Engine::Graphic* g = handle.Get();
    // A graphic that is unset or already destroyed is skipped, and the rest are still tinted.
    if (!g) continue;
    if (immediate) {
      g->SetColor(color);
      continue;
    }
    auto t = Engine::Tweens::ColorTo(*g, color, kDuration);
    t->SetEase(Engine::Ease::InOutSine);
    tweens.push_back(std::move(t));
  }
}

void ButtonColorController::OnDestroy() {
  // The callback captures this, so the connection must not outlast the component.
  connection.Reset();
  for (auto& t : tweens) KillTween(t);
}

}  // namespace Lorvane::UI
