/*
 * Passes opacity writes to the wrapped target and tells listeners the value read back, if it
 * changed.
 */
#include "ui/framework/alpha_element.h"

namespace GameFramework::UI {

void AlphaElement::SetAlpha(float value) {
  IAlpha* target = alpha.Get();
  if (!target) return;
  const float before = target->Alpha();
  target->SetAlpha(value);
  const float after = target->Alpha();
  if (after != before) onAlphaChanged.Invoke(*this, after);
}

}  // namespace GameFramework::UI
