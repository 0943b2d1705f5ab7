#pragma once
// The audio switches without a sound device: the channels' mute flags are
// taken from the settings record when initialised and written back to it on
// every change, so the choice survives a restart exactly as the real
// channels' would.
#include <functional>

#include "services/audio/audio_service.h"

namespace Lorvane::Storage::StorageDatas {
class SettingsData;
}

namespace Lorvane::Audio {

class LocalAudioService : public AudioService {
 public:
  using SettingsSource = std::function<Storage::StorageDatas::SettingsData*()>;

  // `settings` gives the player's settings record (null: none yet, the
  // switches then live in memory only).
  explicit LocalAudioService(SettingsSource settings) : settings(std::move(settings)) {}

  // Reads both switches from the settings record; raises no event.
  void Initialize();

  bool MusicEnable() const override { return !musicMuted; }
  void SetMusicEnable(bool enable) override;
  bool SoundEnable() const override { return !soundMuted; }
  void SetSoundEnable(bool enable) override;

 private:
  SettingsSource settings;
  bool musicMuted = false;
  bool soundMuted = false;
};

}  // namespace Lorvane::Audio
