#pragma once
// Turns its node a full circle every `duration` seconds, without end, at an
// even speed (clockwise; anticlockwise when `back`).
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::UI {

class RotateLight : public GameFramework::GameFrameworkBehaviour {
 public:
  float duration = 10;
  bool back = false;
  bool playOnAwake = true;

  void Play();
  void Stop();
  bool IsPlaying() const { return tween && tween->IsActive(); }

  void Start() override;
  void OnDestroy() override { Stop(); }

 private:
  Engine::TweenPtr tween;
};

}  // namespace Lorvane::UI
