/*
 * Ties the settings switch to the audio service's sound setting, keeping no copy of the value
 * here.
 */
#include "screens/dialogs/sound_settings_button.h"

#include "services/audio/audio_service.h"

namespace Lorvane::Screens {

bool SoundSettingsButton::Value() const {
  auto* service = Audio::AudioService::Current();
  // Without an audio service the switch reads as on, and SetValue changes nothing.
  return !service || service->SoundEnable();
}

void SoundSettingsButton::SetValue(bool value) {
  if (auto* service = Audio::AudioService::Current()) service->SetSoundEnable(value);
}

GameFramework::Connection SoundSettingsButton::Subscribe(std::function<void(bool)> changed) {
  auto* service = Audio::AudioService::Current();
  return service ? service->OnSoundEnableChanged().Connect(std::move(changed)) : GameFramework::Connection{};
}

}  // namespace Lorvane::Screens
