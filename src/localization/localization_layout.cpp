/*
 * Finds the node's row and grid groups, either of which may be absent, and sets their direction
 * from the language on each layout update.
 */
#include "localization/localization_layout.h"

#include "engine/horizontal_layout_group.h"
#include "engine/node.h"

namespace Lorvane::Localization {

using Corner = Engine::GridLayoutGroup::Corner;

void LocalizationLayout::Awake() {
  horizontalLayoutGroup = node().GetComponent<Engine::HorizontalLayoutGroup>();
  gridLayoutGroup = node().GetComponent<Engine::GridLayoutGroup>();
  // Must be read before UpdateLayout first writes this flag, or a mirrored state would be taken
  // for the design.
  if (horizontalLayoutGroup) designReversed = horizontalLayoutGroup->reverseArrangement();
}

Corner LocalizationLayout::MirroredCorner(Corner corner, bool rightToLeft) {
  const bool upper = corner == Corner::UpperLeft || corner == Corner::UpperRight;
  if (upper) return rightToLeft ? Corner::UpperRight : Corner::UpperLeft;
  return rightToLeft ? Corner::LowerRight : Corner::LowerLeft;
}

void LocalizationLayout::UpdateLayout() {
  const bool rtl = IsRightToLeft();
  // A row designed reversed stays the mirror of its design.
  if (horizontalLayoutGroup) horizontalLayoutGroup->SetReverseArrangement(designReversed != rtl);
  // Starting from the corner set last time is harmless, as only its upper or lower half counts.
  if (gridLayoutGroup) gridLayoutGroup->SetStartCorner(MirroredCorner(gridLayoutGroup->startCorner(), rtl));
}

}  // namespace Lorvane::Localization
