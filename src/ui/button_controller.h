#pragma once
// A button: takes the pointer on its node, tells clicks, and keeps a state
// (normal, highlighted, pressed, disabled) that the reaction components
// (scale, colour, sound) follow. A button that is not interactable ignores
// the pointer; so does one inside a view that does not take touches.
#include "engine/component.h"
#include "engine/pointer_handler.h"
#include "frame/event_list.h"

namespace Lorvane::UI {

class ButtonController : public Engine::Component, public Engine::PointerHandler {
 public:
  enum class ButtonState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

  ButtonState State() const { return state; }
  bool Interactable() const { return interactable; }
  // Turning it off disables the button; turning it on again returns it to Normal.
  void SetInteractable(bool value);
  bool PointerIsDown() const { return pointerDown; }

  // Raised when the state changes (never for a write of the same state).
  GameFramework::Event<ButtonController&, ButtonState>& OnStateChanged() { return onStateChanged; }
  // Raised on every click the button takes.
  GameFramework::Event<>& OnClick() { return onClick; }

  void Awake() override;
  bool OnPointerDown(Engine::PointerEventData&) override;
  bool OnPointerUp(Engine::PointerEventData&) override;
  bool OnPointerEnter(Engine::PointerEventData&) override;
  bool OnPointerExit(Engine::PointerEventData&) override;
  bool OnPointerClick(Engine::PointerEventData&) override;

 private:
  void SetState(ButtonState value);

  ButtonState state = ButtonState::Normal;
  bool interactable = true;
  bool pointerDown = false;
  bool created = false;
  GameFramework::Event<ButtonController&, ButtonState> onStateChanged;
  GameFramework::Event<> onClick;
};

}  // namespace Lorvane::UI
