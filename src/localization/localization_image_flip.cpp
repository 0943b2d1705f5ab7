/*
 * Looks up the node's flip component once and sets it from the language direction; a node without
 * one is ignored.
 */
#include "localization/localization_image_flip.h"

#include "engine/node.h"
#include "engine/ui_flip.h"

namespace Lorvane::Localization {

void LocalizationImageFlip::Awake() { flip = node().GetComponent<Engine::UIFlip>(); }

void LocalizationImageFlip::UpdateLayout() {
  if (!flip) return;
  flip->SetHorizontal(IsRightToLeft());
  flip->SetVertical(false);
}

}  // namespace Lorvane::Localization
