#pragma once
// Base of the layout groups: places the active children of its node inside
// its rectangle less the padding, and reports the sizes it needs to its own
// parent. Layout runs as two passes (widths, then heights), each first
// gathering sizes bottom-up and then placing top-down (LayoutRebuilder).
// Children placed by a group are anchored at its top-left corner.
#include <vector>

#include "engine/component.h"
#include "engine/rect_offset.h"

namespace Engine {

class Node;

// Where children sit when they do not fill the group.
enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Component {
 public:
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset p) { padding_ = p; }
  ChildAlignment childAlignment() const { return childAlignment_; }
  void SetChildAlignment(ChildAlignment a) { childAlignment_ = a; }

  // Sizes gathered by the last CalculateLayoutInput for `axis`.
  float totalMinSize(int axis) const { return totalMin_[axis]; }
  float totalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float totalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

  // Layout passes (the rebuilder calls these; children are already measured).
  virtual void CalculateLayoutInput(int axis) = 0;
  virtual void SetLayout(int axis) = 0;

  // Runs the layout of the outermost layout root once per frame.
  void LateUpdate() override;

 protected:
  // The children that take part, in placing order.
  virtual std::vector<Node*> LayoutChildren() const;
  void SetLayoutInput(float min, float preferred, float flexible, int axis);
  // Fraction along `axis` of the free space that goes before the children (0, 0.5, 1).
  float AlignmentOnAxis(int axis) const;
  // Offset from the start edge (left / top) for content needing `requiredSpace` units.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float PaddingOnAxis(int axis) const { return axis == 0 ? padding_.horizontal() : padding_.vertical(); }
  // Places `child` `pos` units from the group's left (axis 0) or top (axis 1)
  // edge, with `size` along that axis, or its current size when negative.
  static void SetChildAlongAxis(Node& child, int axis, float pos, float size = -1);
  float OwnSize(int axis) const;

 private:
  RectOffset padding_;
  ChildAlignment childAlignment_ = ChildAlignment::UpperLeft;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace Engine
