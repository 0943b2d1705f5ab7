#pragma once
// Plays an AudioClip from a node: once or looping, at a volume, muted or
// not; stops when the component is disabled or destroyed. With no sound
// device every call is accepted and nothing is heard.
#include <memory>

#include "engine/audio_clip.h"
#include "engine/component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }
  // 0..1.
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool loop() const { return loop_; }
  void SetLoop(bool v) { loop_ = v; }
  bool mute() const { return mute_; }
  void SetMute(bool v);
  // Plays when the component starts (so a template's properties are all set by then).
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool v) { playOnAwake_ = v; }

  // Plays the clip from its start (stopping what this source played before).
  void Play();
  void Stop();
  // Plays `clip` over whatever this source plays, at volume x `volumeScale`.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
  // True while the clip started by Play is sounding (false without a device).
  bool isPlaying() const;

  void Start() override;
  void OnDisable() override;

 private:
  int Volume(float scale) const;
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  int channel_ = -1;
};

}  // namespace Engine
