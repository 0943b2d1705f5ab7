/*
 * Stores clips by name, binds the chosen clip's curves to nodes and moves them forward each frame.
 * Play looks up the target nodes and shows the first frame; Update then advances the time and
 * samples again until a clip without looping reaches its end. The target list runs parallel to the
 * current clip's curves, so it has to be rebuilt whenever the current clip changes.
 */
#include "engine/animator.h"

#include <cmath>

#include "engine/debug.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/time.h"

namespace Engine {

bool Animator::LoadClips(const std::string& path) {
  auto asset = Resources::Load<TextAsset>(path);
  if (!asset) {
    Debug::LogError("Animator: no animation resource '" + path + "'");
    return false;
  }
  return LoadClipsFromJson(asset->text(), path);
}

bool Animator::LoadClipsFromJson(std::string_view json, const std::string& source) {
  std::vector<std::shared_ptr<AnimationClip>> parsed;
  std::string error;
  if (!AnimationClip::ParseClips(json, parsed, error)) {
    Debug::LogError("Animator: " + source + ": " + error);
    return false;
  }
  for (auto& c : parsed) AddClip(std::move(c));
  return true;
}

// A clip of the same name takes over the old slot, keeping the list order. If the old one is
// playing, current_ still holds it, so the replacement takes effect at the next Play.
void Animator::AddClip(std::shared_ptr<AnimationClip> clip) {
  if (!clip) return;
  for (auto& c : clips_)
    if (c->name() == clip->name()) {
      c = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

bool Animator::HasClip(const std::string& name) const {
  for (const auto& c : clips_)
    if (c->name() == name) return true;
  return false;
}

std::vector<std::string> Animator::clipNames() const {
  std::vector<std::string> n;
  for (const auto& c : clips_) n.push_back(c->name());
  return n;
}

// Paths are looked up once per Play, so a node added later is not picked up until the clip is
// played again. A missing node still gets an entry, which keeps the indexes in step with the
// curves.
void Animator::ResolveTargets() {
  targets_.clear();
  if (!current_) return;
  for (const auto& curve : current_->curves()) {
    Node* n = curve.path.empty() ? &node() : node().Find(curve.path);
    if (!n) Debug::LogWarning("Animator on '" + node().Path() + "': clip '" + current_->name() + "' has no node '" +
                              curve.path + "'");
    targets_.emplace_back(n);
  }
}

bool Animator::Play(const std::string& name) {
  for (const auto& c : clips_)
    if (c->name() == name) {
      current_ = c;
      ResolveTargets();
      playing_ = true;
      Sample(0);
      return true;
    }
  Debug::LogError("Animator on '" + node().Path() + "': no clip '" + name + "'");
  return false;
}

// Leaves the time and the node's pose as they are and raises no event.
void Animator::Stop() { playing_ = false; }

void Animator::Sample(float seconds) {
  if (!current_) return;
  time_ = seconds;
  float t = seconds;
  const float len = current_->length();
  if (current_->loop() && len > 0) {
    // Only the local t wraps; time_ keeps the full value. With a length of 0.6, 1.5 seconds
    // samples at 0.3, and -0.2 samples at 0.4 after the correction below.
    t = std::fmod(seconds, len);
    if (t < 0) t += len;
  } else {
    t = std::clamp(seconds, 0.0f, len);
  }
  const auto& curves = current_->curves();
  for (std::size_t i = 0; i < curves.size() && i < targets_.size(); ++i)
    if (Node* n = targets_[i].Get()) AnimationClip::Apply(*n, curves[i].property, curves[i].Evaluate(t));
}

void Animator::Start() {
  // A clip started before this point takes precedence over the default.
  if (!defaultClip_.empty() && !playing_) Play(defaultClip_);
}

void Animator::Update() {
  if (!playing_ || !current_) return;
  const float dt = useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
  Sample(time_ + dt * speed_);
  // The end depends on direction: the clip's length when playing forward, 0 when playing backward.
  // Sample has already applied the clamped last frame by now.
  if (!current_->loop() && (speed_ >= 0 ? time_ >= current_->length() : time_ <= 0)) {
    // Cleared before the event so that a handler can chain another clip with Play without having
    // it switched off afterwards. The name is copied because such a call replaces current_.
    playing_ = false;
    const std::string name = current_->name();
    OnClipFinished(name);
  }
}

}  // namespace Engine
