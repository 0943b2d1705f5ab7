#include "screens/dialogs/settings_button.h"

#include "engine/node.h"
#include "ui/button_controller.h"

namespace Lorvane::Screens {

void SettingsButton::Initialize() {
  if (initialized) return;
  initialized = true;
  Show(Value());
  Engine::Handle<SettingsButton> self(this);
  changeConnection = Subscribe([self](bool value) {
    if (self) self->Show(value);
  });
  if (auto* button = node().GetComponent<UI::ButtonController>())
    clickConnection = button->OnClick().Connect([self] {
      if (self) self->Toggle();
    });
}

void SettingsButton::Toggle() { SetValue(!Value()); }

bool SettingsButton::IsOverlayShown() const {
  const Engine::Image* image = overlay.Get();
  return image && image->node().activeSelf();
}

void SettingsButton::Show(bool value) {
  if (Engine::Image* image = overlay.Get()) image->node().SetActive(!value);
}

void SettingsButton::OnDestroy() {
  clickConnection.Reset();
  changeConnection.Reset();
}

}  // namespace Lorvane::Screens
