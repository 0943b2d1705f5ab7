#pragma once
// The on/off switches of the two audio channels (music and effects) as the
// settings screens use them. The audio controller implements it over its
// channels; LocalAudioService keeps the switches without a sound device.
// Screens reach whichever is installed through Current(); with none
// installed both switches read as on and writes are ignored.
#include "frame/event_list.h"

namespace Lorvane::Audio {

class AudioService {
 public:
  AudioService() = default;
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;
  virtual ~AudioService();

  // The installed service; null when none is. Installing does not take ownership.
  static AudioService* Current() { return current_; }
  static void Install(AudioService* service) { current_ = service; }

  // The channel is not muted.
  virtual bool MusicEnable() const = 0;
  // Mutes or unmutes, stores the switch in the settings record and raises
  // the change event; nothing when the channel already is in that state.
  virtual void SetMusicEnable(bool enable) = 0;
  virtual bool SoundEnable() const = 0;
  virtual void SetSoundEnable(bool enable) = 0;

  GameFramework::Event<bool>& OnMusicEnableChanged() { return onMusicEnableChanged; }
  GameFramework::Event<bool>& OnSoundEnableChanged() { return onSoundEnableChanged; }

 protected:
  GameFramework::Event<bool> onMusicEnableChanged;
  GameFramework::Event<bool> onSoundEnableChanged;

 private:
  static inline AudioService* current_ = nullptr;
};

}  // namespace Lorvane::Audio
