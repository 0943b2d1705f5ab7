#pragma once
// The sound-effects switch (the audio service's effects channel).
#include "screens/dialogs/settings_button.h"

namespace Lorvane::Screens {

class SoundSettingsButton : public SettingsButton {
 protected:
  bool Value() const override;
  void SetValue(bool value) override;
  GameFramework::Connection Subscribe(std::function<void(bool)> changed) override;
};

}  // namespace Lorvane::Screens
