/*
 * Switches a tab between its selected and normal look; a null sprite leaves the current picture in
 * place.
 */
#include "screens/profile/tab_button.h"

namespace Lorvane::UI::AvatarSelection {

void TabButton::SetIsSelected(bool value) {
  isSelected = value;
  if (auto* i = image.Get()) {
    if (auto& sprite = value ? selectedSprite : normalSprite) i->SetSprite(sprite);
  }
  if (auto* t = text.Get()) t->SetColor(value ? selectedTextColor : normalTextColor);
}

}  // namespace Lorvane::UI::AvatarSelection
