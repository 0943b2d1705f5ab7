#pragma once
// Turns pointer presses, moves and releases (in canvas units) into handler
// calls on the scene: down / up / click / enter / exit / drag / scroll to the
// top-most raycast target under the pointer, offered to its ancestors until
// one handles it. Nodes inside a non-interactable canvas group are passed
// over (they still block what lies under them). Several pointers can be down
// at once; each keeps its own press and drag.
#include <functional>
#include <map>
#include <vector>

#include "engine/event.h"
#include "engine/pointer_event_data.h"

namespace Engine {

class Node;
class PointerHandler;

class EventSystem {
 public:
  static EventSystem& Current();

  // The pointer id script taps use, so they never disturb the real mouse.
  static constexpr long kSyntheticPointer = -2;

  void PointerDown(long pointerId, Vector2 canvasPoint);
  void PointerMove(long pointerId, Vector2 canvasPoint);
  void PointerUp(long pointerId, Vector2 canvasPoint);
  // Mouse wheel at a point; `delta` in canvas units, y up.
  void Scroll(Vector2 canvasPoint, Vector2 delta);
  // A press and release at one point (script taps, tests).
  void Tap(Vector2 canvasPoint, long pointerId = kSyntheticPointer);
  // Ends every press without a click and every drag (focus lost, tests).
  void CancelAll();
  // Forgets every pointer without calling anyone and restores the defaults (tests).
  void Reset();

  // Distance in canvas units a pressed pointer must travel before a drag starts.
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float units) { dragThreshold_ = units < 0 ? 0 : units; }

  // The state of a pointer that has been seen, or null.
  const PointerEventData* Pointer(long pointerId) const;
  // Whether any pointer is pressed or dragging.
  bool AnyPressed() const;

  // Raised after a click reached a handler, with the node that handled it
  // (diagnostics, script checks).
  Event<Node&> OnClick;

  // ---- delivery, shared with components that forward events ----
  // Calls `hook` on every enabled handler of `node`; true when one handled it.
  static bool InvokeOn(Node& node, const std::function<bool(PointerHandler&)>& hook);
  // Offers the event to `start` and then its ancestors; returns the node
  // that handled it, or null.
  static Node* Bubble(Node* start, const std::function<bool(PointerHandler&)>& hook);

 private:
  struct PointerState {
    PointerEventData data;
    std::vector<Handle<Node>> hovered;  // hit node and its ancestors
    bool dragTried = false;
  };
  PointerState& State(long pointerId);
  void UpdateHover(PointerState& state, Node* hit);
  void ExitAll(PointerState& state);

  std::map<long, PointerState> pointers_;
  static constexpr float kDefaultDragThreshold = 20;
  float dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace Engine
