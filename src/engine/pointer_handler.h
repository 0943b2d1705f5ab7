#pragma once
// The pointer hooks a component can take. Mix it into a component
// (`class ScrollRect : public Component, public PointerHandler`) and override
// what it needs. Each hook returns whether it handled the event: the event
// system offers an event to the node under the pointer first and then to its
// ancestors, and stops at the first node where a hook returned true.
#include "engine/pointer_event_data.h"

namespace Engine {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool OnPointerDown(PointerEventData&) { return false; }
  // Goes to the node that took the press, wherever the pointer is now.
  virtual bool OnPointerUp(PointerEventData&) { return false; }
  // Pressed and released over the same node without a drag in between.
  virtual bool OnPointerClick(PointerEventData&) { return false; }
  // Enter / exit are notifications: every handler on the nodes entered or
  // left hears them; the return value is ignored.
  virtual bool OnPointerEnter(PointerEventData&) { return false; }
  virtual bool OnPointerExit(PointerEventData&) { return false; }
  // At press time, to the node that would take a drag (stop inertia here).
  virtual bool OnInitializePotentialDrag(PointerEventData&) { return false; }
  // Once the pointer moved past the drag threshold; the node that returns
  // true receives OnDrag and OnEndDrag, and the press is no longer a click.
  virtual bool OnBeginDrag(PointerEventData&) { return false; }
  virtual bool OnDrag(PointerEventData&) { return false; }
  virtual bool OnEndDrag(PointerEventData&) { return false; }
  // Mouse wheel over the node.
  virtual bool OnScroll(PointerEventData&) { return false; }
};

}  // namespace Engine
