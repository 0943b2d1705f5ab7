/*
 * Shared groundwork for the concrete groups: choosing the children, storing measured sizes per
 * axis, and turning alignment and padding into positions. Only a group on a layout root starts a
 * rebuild in LateUpdate.
 */
#include "engine/layout_group.h"

#include "engine/layout_rebuilder.h"
#include "engine/layout_utility.h"
#include "engine/node.h"

namespace Engine {

void LayoutGroup::LateUpdate() {
  if (LayoutRebuilder::IsLayoutRoot(node())) LayoutRebuilder::ForceRebuildLayoutImmediate(node());
}

std::vector<Node*> LayoutGroup::LayoutChildren() const {
  std::vector<Node*> out;
  for (const auto& c : node().children())
    if (LayoutUtility::IsLaidOut(*c)) out.push_back(c.get());
  return out;
}

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // The enum runs in rows of three, so MiddleRight (5) gives 5 % 3 = 2, or 1.0 across, and 5 / 3 =
  // 1, or 0.5 down.
  const int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::OwnSize(int axis) const {
  const Vector2 s = rectTransform().size();
  return axis == 0 ? s.x : s.y;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + PaddingOnAxis(axis);
  // For a width of 400, content of 300 and padding of 10 per side, 80 is left over; centred
  // content starts at 10 + 40 = 50. Oversized content makes this negative and, unless
  // start-aligned, shifts past the start edge.
  const float surplus = OwnSize(axis) - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float pos, float size) {
  RectTransform& rt = child.rectTransform();
  const Vector2 current = rt.size();
  // Anchor at the group's top-left corner, keeping both sizes as they are,
  // so a child that was stretched does not collapse on the other axis.
  if (rt.anchorMin() != Vector2{0, 1} || rt.anchorMax() != Vector2{0, 1}) {
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta(current);
  }
  if (size < 0) size = axis == 0 ? current.x : current.y;
  Vector2 sd = rt.sizeDelta();
  Vector2 ap = rt.anchoredPosition();
  const Vector2 pivot = rt.pivot();
  if (axis == 0) {
    sd.x = size;
    ap.x = pos + size * pivot.x;
  } else {
    sd.y = size;
    // Positions count downwards but y grows upwards, and the anchored position refers to the
    // pivot: pos 20, size 100 and pivot 0.5 give -70.
    ap.y = -pos - size * (1 - pivot.y);
  }
  if (sd != rt.sizeDelta()) rt.SetSizeDelta(sd);
  if (ap != rt.anchoredPosition()) rt.SetAnchoredPosition(ap);
}

}  // namespace Engine
