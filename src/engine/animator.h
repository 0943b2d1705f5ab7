#pragma once
// Plays named animation clips on its node and the nodes below it. One clip
// plays at a time; a clip that does not loop holds its last frame and
// raises OnClipFinished once.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation_clip.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace Engine {

class Animator : public Component {
 public:
  // Clips from a JSON resource (see AnimationClip); false (logged) when it is
  // missing or invalid. Clips of the same name replace earlier ones.
  bool LoadClips(const std::string& resourcePath);
  bool LoadClipsFromJson(std::string_view json, const std::string& source = "json");
  void AddClip(std::shared_ptr<AnimationClip> clip);
  bool HasClip(const std::string& name) const;
  std::vector<std::string> clipNames() const;

  // Played when the component starts (empty: none).
  const std::string& defaultClip() const { return defaultClip_; }
  void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  bool useUnscaledTime() const { return useUnscaledTime_; }
  void SetUseUnscaledTime(bool v) { useUnscaledTime_ = v; }

  // Starts `name` from its beginning; false (logged) for an unknown clip.
  bool Play(const std::string& name);
  void Stop();
  bool isPlaying() const { return playing_; }
  // The clip playing or last played ("" when none).
  const std::string& currentClip() const { return current_ ? current_->name() : empty_; }
  float time() const { return time_; }
  // Jumps to `seconds` into the current clip and applies it.
  void Sample(float seconds);

  Event<const std::string&> OnClipFinished;

  void Start() override;
  void Update() override;

 private:
  void ResolveTargets();
  std::vector<std::shared_ptr<AnimationClip>> clips_;
  std::shared_ptr<AnimationClip> current_;
  std::vector<Handle<Node>> targets_;
  std::string defaultClip_;
  float speed_ = 1;
  bool useUnscaledTime_ = false;
  bool playing_ = false;
  float time_ = 0;
  static inline const std::string empty_;
};

}  // namespace Engine
