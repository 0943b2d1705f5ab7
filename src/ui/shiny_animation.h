#pragma once
// A glint that sweeps across an element: after `delay`, it moves from the
// start to the end position in `duration` seconds (in-out sine), waits
// `interval`, and starts again from the start without end. An optional
// second glint makes the same move, starting 1 second before the first one
// arrives.
#include "engine/math_types.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::UI {

class ShinyAnimation : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float kSecondGlintLead = 1.0f;

  // Bound from the template: the glint (its own node when unset) and the optional second one.
  Engine::Handle<Engine::Node> glint;
  Engine::Handle<Engine::Node> secondGlint;
  Engine::Vector2 startPosition;
  Engine::Vector2 endPosition;
  float delay = 0;
  float duration = 1;
  float interval = 2;
  bool playOnAwake = false;

  void Play();
  void Stop();
  bool IsPlaying() const { return tween && tween->IsActive(); }
  // Replaces both positions and puts the glints at the start (a running
  // sweep carries on between the new positions).
  void SetStartAndEnd(Engine::Vector2 start, Engine::Vector2 end);
  // One sweep, the pause included.
  float CycleDuration() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override { Stop(); }

 private:
  Engine::Node* First() { return glint ? glint.Get() : &node(); }
  void PlaceAtStart();
  void Place(float cycleTime);

  Engine::TweenPtr tween;
};

}  // namespace Lorvane::UI
