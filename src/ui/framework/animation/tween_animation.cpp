#include "ui/framework/animation/tween_animation.h"

namespace GameFramework::Animation {

TweenAnimation::TweenAnimation(TweenCreate tweenCreate)
    : tweenCreate(std::move(tweenCreate)), self(std::make_shared<TweenAnimation*>(this)) {}

TweenAnimation::~TweenAnimation() {
  self.reset();  // no callback reaches this object from here on
  if (tween && tween->IsActive()) tween->Kill(false);
}

void TweenAnimation::SetState(AnimationState value) {
  if (state == value) return;
  state = value;
  onStateChanged.Invoke(*this, value);
}

Engine::TweenPtr TweenAnimation::GetTween() {
  if (tween && tween->IsActive()) return tween;
  tween = tweenCreate ? tweenCreate() : nullptr;
  if (!tween || !tween->IsActive()) {
    tween = nullptr;
    return nullptr;
  }
  tween->Pause();
  std::weak_ptr<TweenAnimation*> weak = self;
  const Engine::Tween* raw = tween.get();
  // Only the current tween speaks for the animation: a replaced one is mute.
  tween->OnComplete([weak, raw] {
    if (auto s = weak.lock())
      if ((*s)->tween.get() == raw) (*s)->SetState(AnimationState::Completed);
  });
  tween->OnKill([weak, raw] {
    auto s = weak.lock();
    if (!s || (*s)->tween.get() != raw) return;
    // The kill that follows a completion is how a finished tween ends; the
    // animation stays Completed.
    if ((*s)->state != AnimationState::Completed) (*s)->SetState(AnimationState::Stopped);
  });
  return tween;
}

void TweenAnimation::Play() {
  Engine::TweenPtr t = GetTween();
  if (!t) {
    // Nothing to move: the play is over as soon as it begins.
    SetState(AnimationState::Playing);
    SetState(AnimationState::Completed);
    return;
  }
  t->Play();
  SetState(AnimationState::Playing);
}

void TweenAnimation::Pause() {
  Engine::TweenPtr t = GetTween();
  if (!t) return;
  t->Pause();
  SetState(AnimationState::Paused);
}

void TweenAnimation::TogglePause() {
  if (state == AnimationState::Playing)
    Pause();
  else
    Play();
}

void TweenAnimation::Rewind() {
  Engine::TweenPtr t = GetTween();
  if (!t) {
    SetState(AnimationState::Stopped);
    return;
  }
  t->Pause();
  t->Goto(0);
  SetState(AnimationState::Stopped);
}

void TweenAnimation::Restart() {
  Engine::TweenPtr t = GetTween();
  if (!t) {
    Play();
    return;
  }
  t->Goto(0);
  t->Play();
  if (state == AnimationState::Playing) return;
  SetState(AnimationState::Playing);
}

void TweenAnimation::Complete() {
  const AnimationState was = state;
  if (Engine::TweenPtr t = GetTween()) t->Complete();
  if ((was == AnimationState::Playing || was == AnimationState::Paused) && state != AnimationState::Completed)
    SetState(AnimationState::Completed);
}

void TweenAnimation::Stop() {
  if (tween && tween->IsActive()) {
    Engine::TweenPtr t = tween;
    t->Kill(false);
  }
  tween = nullptr;
  SetState(AnimationState::Stopped);
}

}  // namespace GameFramework::Animation
