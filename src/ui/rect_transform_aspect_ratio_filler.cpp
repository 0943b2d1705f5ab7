/*
 * Compares the parent's size with the node's own and sets one scale for both axes.
 */
#include "ui/rect_transform_aspect_ratio_filler.h"

#include <algorithm>

#include "engine/node.h"

namespace Lorvane::UI {

void RectTransformAspectRatioFiller::Fill() {
  if (fillMode == FillMode::None) return;
  Engine::Node* parent = node().parent();
  if (!parent) return;
  const Engine::Vector2 own = rectTransform().size();
  const Engine::Vector2 outer = parent->rectTransform().size();
  // A zero side would make the scale infinite.
  if (own.x <= 0 || own.y <= 0 || outer.x <= 0 || outer.y <= 0) return;
  const float sx = outer.x / own.x;
  const float sy = outer.y / own.y;
  // A 100x50 node in a 200x200 parent has ratios 2 and 4: fitting takes 2 (200x100), covering
  // takes 4 (400x200).
  const float s = fillMode == FillMode::FitInParent ? std::min(sx, sy) : std::max(sx, sy);
  rectTransform().SetLocalScale(Engine::Vector3{s, s, 1});
}

}  // namespace Lorvane::UI
