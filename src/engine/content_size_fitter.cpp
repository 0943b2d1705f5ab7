/*
 * Resizes a node along each constrained axis to its measured minimum or preferred size, and in
 * each late update starts a rebuild if the node is a layout root.
 */
#include "engine/content_size_fitter.h"

#include "engine/layout_rebuilder.h"
#include "engine/layout_utility.h"
#include "engine/node.h"

namespace Engine {

void ContentSizeFitter::SetLayout(int axis) {
  if (fit_[axis] == FitMode::Unconstrained) return;
  const LayoutSizes s = LayoutUtility::GetSizes(node(), axis);
  const float want = fit_[axis] == FitMode::MinSize ? s.min : s.preferred;
  RectTransform& rt = rectTransform();
  Vector2 size = rt.size();
  // An unchanged size skips SetSize.
  if ((axis == 0 ? size.x : size.y) == want) return;
  (axis == 0 ? size.x : size.y) = want;
  rt.SetSize(size);
}

void ContentSizeFitter::LateUpdate() {
  if (LayoutRebuilder::IsLayoutRoot(node())) LayoutRebuilder::ForceRebuildLayoutImmediate(node());
}

}  // namespace Engine
