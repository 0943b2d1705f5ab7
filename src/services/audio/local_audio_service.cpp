/*
 * Keeps two mute flags in memory and mirrors them, inverted, to the settings record when there is
 * one.
 */
#include "services/audio/local_audio_service.h"

#include "storage/storage_datas/settings_data.h"

namespace Lorvane::Audio {

void LocalAudioService::Initialize() {
  if (auto* data = settings ? settings() : nullptr) {
    musicMuted = !data->MusicEnable();
    soundMuted = !data->SoundEnable();
  }
}

void LocalAudioService::SetMusicEnable(bool enable) {
  if (MusicEnable() == enable) return;
  musicMuted = !enable;
  if (auto* data = settings ? settings() : nullptr) data->SetMusicEnable(enable);
  // Raised last, so listeners that read the switch or the record already find the new value.
  onMusicEnableChanged(enable);
}

void LocalAudioService::SetSoundEnable(bool enable) {
  if (SoundEnable() == enable) return;
  soundMuted = !enable;
  if (auto* data = settings ? settings() : nullptr) data->SetSoundEnable(enable);
  onSoundEnableChanged(enable);
}

}  // namespace Lorvane::Audio
