#pragma once
// An animation over engine tweens. The tween is built by a factory when one
// is needed, so every play after the previous tween ended starts from the
// values the target has now. The factory's own OnComplete and OnKill are
// replaced: they are how the animation learns that its tween ended.
#include <functional>
#include <memory>

#include "engine/tween.h"
#include "ui/framework/animation/i_animation.h"

namespace GameFramework::Animation {

class TweenAnimation : public IAnimation {
 public:
  // Builds the tween to run (playing or not); null when there is nothing to
  // animate, in which case a play completes at once.
  using TweenCreate = std::function<Engine::TweenPtr()>;

  explicit TweenAnimation(TweenCreate tweenCreate);
  ~TweenAnimation() override;
  TweenAnimation(const TweenAnimation&) = delete;
  TweenAnimation& operator=(const TweenAnimation&) = delete;

  AnimationState State() const override { return state; }
  Event<IAnimation&, AnimationState>& OnStateChanged() override { return onStateChanged; }

  void Restart() override;
  void Play() override;
  void Pause() override;
  void TogglePause() override;
  void Rewind() override;
  void Complete() override;
  void Stop() override;

  // The live tween, or null when none runs (tests, benchmarks).
  Engine::TweenPtr CurrentTween() const { return tween && tween->IsActive() ? tween : nullptr; }

 private:
  // The live tween, or a new one from the factory (paused at its start);
  // null when the factory builds none.
  Engine::TweenPtr GetTween();
  void SetState(AnimationState value);

  TweenCreate tweenCreate;
  Engine::TweenPtr tween;
  AnimationState state = AnimationState::Stopped;
  Event<IAnimation&, AnimationState> onStateChanged;
  // Tween callbacks hold this weakly: the animation may go before its tween.
  std::shared_ptr<TweenAnimation*> self;
};

}  // namespace GameFramework::Animation
