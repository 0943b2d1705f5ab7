/*
 * Drives both glints from a single looping clock: Play computes the cycle length, and the tween
 * hands the time within the cycle to Place, which turns it into positions. Since Place reads the
 * positions on each call, SetStartAndEnd takes effect in mid-sweep.
 */
#include "ui/shiny_animation.h"

#include <algorithm>

#include "engine/ease.h"
#include "engine/tweens.h"

namespace Lorvane::UI {

void ShinyAnimation::Awake() { PlaceAtStart(); }

void ShinyAnimation::Start() {
  if (playOnAwake) Play();
}

void ShinyAnimation::PlaceAtStart() {
  First()->rectTransform().SetAnchoredPosition(startPosition);
  if (Engine::Node* second = secondGlint.Get()) second->rectTransform().SetAnchoredPosition(startPosition);
}

// With a second glint, duration 3 and interval 2, that glint starts at 2 and arrives at 5, so a
// cycle is 7 s; without it, 5 s. A duration under the lead starts both together.
float ShinyAnimation::CycleDuration() const {
  const float moves =
      secondGlint ? std::max(duration, std::max(0.0f, duration - kSecondGlintLead) + duration) : duration;
  return moves + std::max(0.0f, interval);
}

void ShinyAnimation::Place(float t) {
  auto at = [this](float local) {
    // Clamping holds a glint at the start while its local time is negative and at the end during
    // the pause; a zero duration puts it at the end at once.
    const float p = duration > 0 ? std::clamp(local / duration, 0.0f, 1.0f) : 1.0f;
    return Engine::Vector2::Lerp(startPosition, endPosition, Engine::Evaluate(Engine::Ease::InOutSine, p));
  };
  First()->rectTransform().SetAnchoredPosition(at(t));
  if (Engine::Node* second = secondGlint.Get())
    second->rectTransform().SetAnchoredPosition(at(t - std::max(0.0f, duration - kSecondGlintLead)));
}

void ShinyAnimation::Play() {
  Stop();
  // The glints must wait at the start position while the tween's delay runs.
  PlaceAtStart();
  const float cycle = CycleDuration();
  if (cycle <= 0) return;
  // One linear clock over the whole cycle, looping; the glints are placed
  // from it, so every sweep starts exactly at the start position.
  Engine::Handle<ShinyAnimation> self(this);
  tween = Engine::Tweens::Float(0, cycle, cycle, [self](float t) {
    if (self) self->Place(t);
  });
  tween->SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Restart).SetDelay(delay).SetTarget(*this);
}

void ShinyAnimation::Stop() { KillTween(tween); }

void ShinyAnimation::SetStartAndEnd(Engine::Vector2 start, Engine::Vector2 end) {
  startPosition = start;
  endPosition = end;
  PlaceAtStart();
}

}  // namespace Lorvane::UI
