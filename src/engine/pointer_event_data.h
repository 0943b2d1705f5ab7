#pragma once
// What a pointer handler learns about one pointer (the mouse or one finger):
// where it is in canvas units, where it went down, and which nodes took its
// press and its drag.
#include "engine/math_types.h"
#include "engine/object.h"

namespace Engine {

class Node;

struct PointerEventData {
  // The mouse is kMouse; fingers keep their platform id.
  static constexpr long kMouse = -1;
  long pointerId = kMouse;

  Vector2 position;       // canvas units, y up
  Vector2 delta;          // movement since the previous event of this pointer
  Vector2 pressPosition;  // where the current press began
  Vector2 scrollDelta;    // wheel movement (OnScroll only), canvas units

  // Top-most raycast target under the pointer now, and when the press began.
  Handle<Node> pointerCurrentRaycast;
  Handle<Node> pointerPressRaycast;
  // The node whose handler took the press (OnPointerDown), and the drag.
  Handle<Node> pointerPress;
  Handle<Node> pointerDrag;

  bool pressed = false;
  bool dragging = false;
  // A press stays a click candidate until a drag starts.
  bool eligibleForClick = false;
};

}  // namespace Engine
