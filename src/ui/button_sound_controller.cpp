/*
 * Subscribes in Start and looks up the current links at each click, so links replaced later are
 * still used.
 */
#include "ui/button_sound_controller.h"

#include "engine/node.h"
#include "ui/button_controller.h"
#include "ui/ui_links.h"

namespace Lorvane::UI {

void ButtonSoundController::Start() {
  auto* button = node().GetComponent<ButtonController>();
  if (!button) return;
  connection = button->OnClick().Connect([] { UILinks::Current().PlaySound(UISound::ButtonClick); });
}

}  // namespace Lorvane::UI
