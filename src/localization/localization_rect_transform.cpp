/*
 * Stores the designed placement in Awake and writes either it or its mirror, computed from the
 * stored values each time, so repeated switches do not add up.
 */
#include "localization/localization_rect_transform.h"

#include "engine/node.h"
#include "engine/rect_transform.h"

namespace Lorvane::Localization {

void LocalizationRectTransform::Awake() {
  const auto& rt = node().rectTransform();
  anchoredPosition = rt.anchoredPosition();
  anchorMin = rt.anchorMin();
  anchorMax = rt.anchorMax();
  pivot = rt.pivot();
}

void LocalizationRectTransform::UpdateLayout() {
  auto& rt = node().rectTransform();
  if (!IsRightToLeft()) {
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(anchoredPosition);
    return;
  }
  // Mirroring swaps which anchor is the lower one: 1 - max is the new min.
  rt.SetAnchors({1 - anchorMax.x, anchorMin.y}, {1 - anchorMin.x, anchorMax.y});
  // Anchors x 0 to 0.25, pivot x 0 and position x 10 become 0.75 to 1, 1 and -10.
  rt.SetPivot({1 - pivot.x, pivot.y});
  rt.SetAnchoredPosition({-anchoredPosition.x, anchoredPosition.y});
}

}  // namespace Lorvane::Localization
