#include "screens/dialogs/music_settings_button.h"

#include "services/audio/audio_service.h"

namespace Lorvane::Screens {

bool MusicSettingsButton::Value() const {
  auto* service = Audio::AudioService::Current();
  return !service || service->MusicEnable();
}

void MusicSettingsButton::SetValue(bool value) {
  if (auto* service = Audio::AudioService::Current()) service->SetMusicEnable(value);
}

GameFramework::Connection MusicSettingsButton::Subscribe(std::function<void(bool)> changed) {
  auto* service = Audio::AudioService::Current();
  return service ? service->OnMusicEnableChanged().Connect(std::move(changed)) : GameFramework::Connection{};
}

}  // namespace Lorvane::Screens
