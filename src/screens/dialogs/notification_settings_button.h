#pragma once
// The notifications switch (the notification service).
#include "screens/dialogs/settings_button.h"

namespace Lorvane::Screens {

class NotificationSettingsButton : public SettingsButton {
 protected:
  bool Value() const override;
  void SetValue(bool value) override;
  GameFramework::Connection Subscribe(std::function<void(bool)> changed) override;
};

}  // namespace Lorvane::Screens
