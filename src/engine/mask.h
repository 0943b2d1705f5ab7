#pragma once
// Clips everything below its node to the node's rectangle (the axis-aligned
// window bounds of it, when rotated). Nested masks intersect. Pointer input
// asks IsPointVisible so a hidden part of a list cannot be tapped.
#include "engine/component.h"
#include "engine/math_types.h"

namespace Engine {

class Node;

class Mask : public Component {
 public:
  // Whether the graphic on the mask's own node is drawn too (it is never
  // clipped by this mask itself, only by masks above).
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

  // True when the canvas point lies inside the rect of every enabled mask on
  // `node`'s ancestors (the node's own mask included).
  static bool IsPointVisible(const Node& node, Vector2 canvasPoint);

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace Engine
