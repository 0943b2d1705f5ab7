/*
 * Opens and closes the one shared mixer and keeps the master volume in static state. Ensure can be
 * called before every sound, because both success and failure are remembered until Close.
 */
#include "engine/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/debug.h"

namespace Engine {

bool AudioDevice::Ensure() {
  if (open_) return true;
  if (tried_) return false;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("No sound: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Debug::LogWarning(std::string("No sound: ") + Mix_GetError());
    // Balances the successful audio start above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(16);
  open_ = true;
  ++generation_;
  // Applies a volume chosen while the mixer was closed; open_ must already be true for it to take
  // effect.
  SetMasterVolume(masterVolume_);
  return true;
}

void AudioDevice::Close() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  open_ = false;
  // Allows a new attempt after an earlier failure.
  tried_ = false;
}

void AudioDevice::SetMasterVolume(float v) {
  masterVolume_ = std::clamp(v, 0.0f, 1.0f);
  if (open_) Mix_MasterVolume(static_cast<int>(masterVolume_ * MIX_MAX_VOLUME));
}

}  // namespace Engine
