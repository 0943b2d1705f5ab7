#pragma once
// The show / hide state machine of one element.
#include "frame/event_list.h"
#include "ui/framework/visible_element_state.h"

namespace GameFramework::UI {

class IVisibleElement {
 public:
  virtual ~IVisibleElement() = default;

  virtual VisibleElementState VisibleState() const = 0;
  // Set by Destroy: the element goes to Destroy once its hide completes.
  virtual bool ReadyToDestroy() const = 0;
  virtual void SetReadyToDestroy(bool value) = 0;
  // Raised on every state it enters (Showing and Hiding even when repeated).
  virtual Event<IVisibleElement&, VisibleElementState>& OnVisibleStateChanged() = 0;

  // With `immediate` the animation completes before the call returns.
  virtual void Show(bool immediate) = 0;
  virtual void Hide(bool immediate) = 0;
  // Hides, then reaches Destroy.
  virtual void Destroy(bool immediate) = 0;
};

}  // namespace GameFramework::UI
