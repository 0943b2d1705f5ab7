#include "ui/button_controller.h"

#include "engine/canvas_group.h"
#include "engine/node.h"

namespace Lorvane::UI {

void ButtonController::Awake() {
  state = interactable ? ButtonState::Normal : ButtonState::Disabled;
  created = true;
}

void ButtonController::SetState(ButtonState value) {
  if (state == value) return;
  state = value;
  onStateChanged.Invoke(*this, value);
}

void ButtonController::SetInteractable(bool value) {
  if (interactable == value) return;
  interactable = value;
  if (!created) return;  // the state is taken from it when the button is created
  if (!value)
    SetState(ButtonState::Disabled);
  else if (state == ButtonState::Disabled)
    SetState(ButtonState::Normal);
}

bool ButtonController::OnPointerDown(Engine::PointerEventData&) {
  pointerDown = true;
  if (interactable) SetState(ButtonState::Pressed);
  return true;
}

bool ButtonController::OnPointerUp(Engine::PointerEventData&) {
  pointerDown = false;
  if (interactable && state != ButtonState::Normal) SetState(ButtonState::Normal);
  return true;
}

bool ButtonController::OnPointerEnter(Engine::PointerEventData&) {
  if (interactable) SetState(pointerDown ? ButtonState::Pressed : ButtonState::Highlighted);
  return false;
}

bool ButtonController::OnPointerExit(Engine::PointerEventData&) {
  if (interactable && state != ButtonState::Normal) SetState(ButtonState::Normal);
  return false;
}

bool ButtonController::OnPointerClick(Engine::PointerEventData&) {
  // A press that began before its view stopped taking touches (a second tap
  // on a closing dialog) must not act.
  if (interactable && isActiveAndEnabled() && Engine::CanvasGroup::EffectiveInteractable(node())) onClick.Invoke();
  return true;
}

}  // namespace Lorvane::UI
