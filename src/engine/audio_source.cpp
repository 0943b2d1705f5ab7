/*
 * Plays one main clip on a remembered mixer channel, plus overlapping one-shots it does not track.
 * Volume and mute changes reach the main clip while it plays.
 */
#include "engine/audio_source.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio_device.h"

namespace Engine {

int AudioSource::Volume(float scale) const {
  if (mute_) return 0;
  // A volume of 0.5 at scale 1 gives 64 of the mixer's 128 steps.
  return static_cast<int>(std::lround(std::clamp(volume_ * scale, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (isPlaying()) Mix_Volume(channel_, Volume(1));
}

void AudioSource::SetMute(bool v) {
  mute_ = v;
  if (isPlaying()) Mix_Volume(channel_, Volume(1));
}

void AudioSource::Play() {
  Stop();
  if (!clip_ || !AudioDevice::Ensure()) return;
  Mix_Chunk* chunk = clip_->chunk();
  if (!chunk) return;
  // The first -1 takes any free channel; the loop count is -1 for endless and 0 for a single play.
  // With no free channel the result is -1, which counts as not playing.
  channel_ = Mix_PlayChannel(-1, chunk, loop_ ? -1 : 0);
  if (channel_ >= 0) Mix_Volume(channel_, Volume(1));
}

void AudioSource::Stop() {
  // Only halt the channel while it still plays our clip: the mixer hands a
  // finished channel to the next sound.
  if (isPlaying()) Mix_HaltChannel(channel_);
  channel_ = -1;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip || mute_ || !AudioDevice::Ensure()) return;
  Mix_Chunk* chunk = clip->chunk();
  if (!chunk) return;
  // The channel is not stored, so Stop and later volume changes leave this sound alone.
  const int ch = Mix_PlayChannel(-1, chunk, 0);
  if (ch >= 0) Mix_Volume(ch, Volume(volumeScale));
}

bool AudioSource::isPlaying() const {
  if (channel_ < 0 || !AudioDevice::IsOpen() || !clip_) return false;
  return Mix_Playing(channel_) && Mix_GetChunk(channel_) == clip_->chunk();
}

void AudioSource::Start() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
