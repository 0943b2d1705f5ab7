#pragma once
// Wraps an interactable switch so that its changes are told; a write of the
// value it already has tells nothing.
#include "ui/framework/i_interactable_element.h"
#include "ui/framework/interface_ref.h"

namespace GameFramework::UI {

class InteractableElement : public IInteractableElement {
 public:
  explicit InteractableElement(IInteractable* interactable) : interactable(interactable) {}

  // False when the wrapped switch is gone.
  bool Interactable() const override { return interactable && interactable->Interactable(); }
  void SetInteractable(bool value) override;
  Event<IInteractableElement&, bool>& OnInteractableChanged() override { return onInteractableChanged; }

 private:
  InterfaceRef<IInteractable> interactable;
  Event<IInteractableElement&, bool> onInteractableChanged;
};

}  // namespace GameFramework::UI
