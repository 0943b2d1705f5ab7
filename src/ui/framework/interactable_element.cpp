/*
 * Passes a write to the wrapped switch only when it differs, then tells listeners the new value.
 */
#include "ui/framework/interactable_element.h"

namespace GameFramework::UI {

void InteractableElement::SetInteractable(bool value) {
  IInteractable* target = interactable.Get();
  if (!target || target->Interactable() == value) return;
  target->SetInteractable(value);
  onInteractableChanged.Invoke(*this, value);
}

}  // namespace GameFramework::UI
