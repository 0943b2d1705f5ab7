#pragma once
// The music switch (the audio service's music channel).
#include "screens/dialogs/settings_button.h"

namespace Lorvane::Screens {

class MusicSettingsButton : public SettingsButton {
 protected:
  bool Value() const override;
  void SetValue(bool value) override;
  GameFramework::Connection Subscribe(std::function<void(bool)> changed) override;
};

}  // namespace Lorvane::Screens
