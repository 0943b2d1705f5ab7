#pragma once
// An interactable switch that tells its changes.
#include "frame/event_list.h"
#include "ui/framework/i_interactable.h"

namespace GameFramework::UI {

class IInteractableElement : public IInteractable {
 public:
  virtual Event<IInteractableElement&, bool>& OnInteractableChanged() = 0;
};

}  // namespace GameFramework::UI
