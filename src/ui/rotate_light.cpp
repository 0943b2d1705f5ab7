/*
 * Spins the node with one restarting tween, which Play replaces and Stop kills.
 */
#include "ui/rotate_light.h"

#include "engine/tweens.h"

namespace Lorvane::UI {

void RotateLight::Start() {
  if (playOnAwake) Play();
}

void RotateLight::Play() {
  Stop();
  const float from = rectTransform().localRotation();
  // Angles grow anticlockwise.
  tween = Engine::Tweens::Rotate(node(), from + (back ? 360.0f : -360.0f), duration > 0 ? duration : 0.01f);
  // The end is a full turn from the start, so each restart resumes at the same orientation without
  // a visible jump.
  tween->SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Restart);
}

void RotateLight::Stop() { KillTween(tween); }

}  // namespace Lorvane::UI
