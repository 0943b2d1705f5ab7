/*
 * Lays children out in a line, in two steps per axis. CalculateLayoutInput folds the child sizes
 * into group totals, and SetLayout later reads those stored totals to divide the group's actual
 * size, so it must follow a measurement of the same axis. Both get their numbers from ChildSizes,
 * which keeps the totals and the placed sizes consistent.
 */
#include "engine/linear_layout_group.h"

#include <algorithm>

#include "engine/layout_utility.h"
#include "engine/node.h"

namespace Engine {

std::vector<Node*> LinearLayoutGroup::LayoutChildren() const {
  auto children = LayoutGroup::LayoutChildren();
  if (reverse_) std::reverse(children.begin(), children.end());
  return children;
}

void LinearLayoutGroup::ChildSizes(const Node& child, int axis, float& min, float& preferred,
                                   float& flexible) const {
  if (!childControl_[axis]) {
    const Vector2 s = child.rectTransform().size();
    min = preferred = axis == 0 ? s.x : s.y;
    flexible = 0;
  } else {
    const LayoutSizes s = LayoutUtility::GetSizes(child, axis);
    min = s.min;
    preferred = s.preferred;
    flexible = s.flexible;
  }
  // A weight of at least 1 gives the child a share of the surplus even when it asked for none.
  if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void LinearLayoutGroup::CalculateLayoutInput(int axis) {
  const float pad = PaddingOnAxis(axis);
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  // True on the cross axis: width for a column, height for a row. Sizes there are the largest
  // child, not a sum.
  const bool alongOther = vertical_ != (axis == 1);
  const auto children = LayoutChildren();
  for (Node* child : children) {
    float mn, pr, fl;
    ChildSizes(*child, axis, mn, pr, fl);
    if (alongOther) {
      totalMin = std::max(mn + pad, totalMin);
      totalPreferred = std::max(pr + pad, totalPreferred);
      totalFlexible = std::max(fl, totalFlexible);
    } else {
      totalMin += mn + spacing_;
      totalPreferred += pr + spacing_;
      totalFlexible += fl;
    }
  }
  // The loop adds a gap after each child, one too many: three children of 10 with spacing 5 reach
  // 45, and 40 is right before padding.
  if (!alongOther && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInput(totalMin, totalPreferred, totalFlexible, axis);
}

void LinearLayoutGroup::SetLayout(int axis) {
  const float size = OwnSize(axis);
  const bool alongOther = vertical_ != (axis == 1);
  const float alignment = AlignmentOnAxis(axis);
  const auto children = LayoutChildren();
  if (alongOther) {
    const float inner = size - PaddingOnAxis(axis);
    for (Node* child : children) {
      float mn, pr, fl;
      ChildSizes(*child, axis, mn, pr, fl);
      // With inner 100, min 20 and preferred 60, a child gets 60, or 100 if flexible. A min of 120
      // wins and overflows the group.
      const float required = std::clamp(inner, mn, fl > 0 ? std::max(mn, size) : std::max(mn, pr));
      const float start = StartOffset(axis, required);
      if (childControl_[axis]) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const Vector2 s = child->rectTransform().size();
        const float own = axis == 0 ? s.x : s.y;
        // The child keeps its size and is shifted inside its slot: slot 100, own size 40 and
        // alignment 0.5 move it by 30.
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding().left : padding().top;
  float flexMultiplier = 0;
  const float surplus = size - totalPreferredSize(axis);
  if (surplus > 0) {
    // With nobody to take the surplus, the whole block of children is aligned instead. Otherwise
    // size 300, preferred 200 and total flexible 2 give 50 per unit of weight.
    if (totalFlexibleSize(axis) == 0)
      pos = StartOffset(axis, totalPreferredSize(axis) - PaddingOnAxis(axis));
    else
      flexMultiplier = surplus / totalFlexibleSize(axis);
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero. For min 100, preferred 200 and size 150 the factor is 0.5,
  // so each child lands halfway between its own min and preferred.
  if (totalMinSize(axis) != totalPreferredSize(axis))
    minMaxLerp = Clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
  for (Node* child : children) {
    float mn, pr, fl;
    ChildSizes(*child, axis, mn, pr, fl);
    const float childSize = mn + (pr - mn) * minMaxLerp + fl * flexMultiplier;
    if (childControl_[axis]) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      const Vector2 s = child->rectTransform().size();
      const float own = axis == 0 ? s.x : s.y;
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
    }
    pos += childSize + spacing_;
  }
}

}  // namespace Engine
