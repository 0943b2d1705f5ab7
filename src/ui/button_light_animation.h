#pragma once
// A glow that breathes round a button: it swells to 1.2 while fading to half
// opacity and back, 0.75 s each way, in-out sine, without end. Its width is
// set on every step so that it grows by as much sideways as upwards.
#include "engine/math_types.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::UI {

class ButtonLightAnimation : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float kScale = 1.2f;
  static constexpr float kAlpha = 0.5f;
  static constexpr float kHalfPeriod = 0.75f;

  bool playOnAwake = true;

  void Play();
  void Stop();
  // The width that makes the glow grow evenly at `scale`, from the size
  // captured when the element was created.
  float WidthAt(float scale) const;
  Engine::Vector2 CapturedSize() const { return size; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override { Stop(); }

 private:
  void SetAlpha(float alpha);

  Engine::Vector2 size;
  Engine::TweenPtr tween;
};

}  // namespace Lorvane::UI
