#pragma once
// Tweens: a value moved from a start to an end over a duration along an ease
// curve, with delay, loops (restart / yoyo), callbacks and an optional target
// whose destruction kills the tween. Created tweens play from the next frame
// (TweenManager); use the factories in tweens.h or Tween::To.
#include <functional>
#include <memory>

#include "engine/ease.h"
#include "engine/math_types.h"
#include "engine/object.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  virtual ~Tween() = default;

  // ---- configuration (chainable) ----
  Tween& SetEase(Ease ease) { ease_ = ease; return *this; }
  Tween& SetDelay(float seconds) { delay_ = seconds < 0 ? 0 : seconds; return *this; }
  // loops: number of plays, -1 for endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
  }
  // Runs on unscaled time (keeps moving while the game is paused by time scale).
  Tween& SetUpdate(bool unscaledTime) { unscaled_ = unscaledTime; return *this; }
  Tween& SetTarget(const Object& target) { target_ = target.Lifetime(); hasTarget_ = true; return *this; }
  Tween& OnStart(Callback cb) { onStart_ = std::move(cb); return *this; }
  Tween& OnUpdate(Callback cb) { onUpdate_ = std::move(cb); return *this; }
  Tween& OnComplete(Callback cb) { onComplete_ = std::move(cb); return *this; }
  Tween& OnKill(Callback cb) { onKill_ = std::move(cb); return *this; }

  // ---- control ----
  // Stops the tween; with `complete` it first jumps to the end and runs OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause() { playing_ = false; }
  void Play() { playing_ = true; }

  // ---- state ----
  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_; }
  bool IsComplete() const { return completed_; }
  bool unscaled() const { return unscaled_; }
  Ease ease() const { return ease_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  // One play, without delay.
  float Duration() const { return duration_; }
  // Delay plus every loop; infinite loops count one play.
  float FullDuration() const { return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_); }
  float Elapsed() const { return position_; }
  // True when the tween's target was set and is gone.
  bool TargetLost() const { return hasTarget_ && (!target_ || !target_->alive); }

  // Moves the playhead forward by `seconds` and renders (the manager calls this).
  void Advance(float seconds);
  // Renders the state at `position` seconds from the start (delay included).
  virtual void Goto(float position);

  // Nested tweens belong to a sequence and are not updated on their own.
  bool nested() const { return nested_; }
  void SetNested() { nested_ = true; }
  // A looping sequence ends one play of a nested tween: its OnComplete runs,
  // and it stays alive to play again in the next loop.
  void CompletePlay() {
    if (active_ && onComplete_) onComplete_();
  }

 protected:
  explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
  // Captures start values when the tween first leaves its delay.
  virtual void Begin() {}
  // Applies eased progress (0 = start, 1 = end).
  virtual void Apply(float eased) = 0;
  void RunComplete();

  float duration_;

 private:
  Ease ease_ = Ease::OutQuad;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool hasTarget_ = false;
  std::shared_ptr<detail::Lifetime> target_;
  Callback onStart_, onUpdate_, onComplete_, onKill_;
  float position_ = 0;
  bool started_ = false;
  bool active_ = true;
  bool playing_ = true;
  bool completed_ = false;
  bool nested_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

// A tween of any interpolable value through a getter and a setter.
template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  ValueTween(Getter getter, Setter setter, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
  // Fixes the start value instead of reading it when the tween begins.
  ValueTween& From(T start) {
    start_ = start;
    fixedStart_ = true;
    return *this;
  }

 protected:
  void Begin() override {
    if (!fixedStart_ && getter_) start_ = getter_();
  }
  void Apply(float e) override {
    if (setter_) setter_(Lerp(start_, end_, e));
  }

 private:
  static T Lerp(const T& a, const T& b, float t) {
    if constexpr (std::is_arithmetic_v<T>) {
      return static_cast<T>(a + (b - a) * t);
    } else {
      return T::Lerp(a, b, t);
    }
  }
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  bool fixedStart_ = false;
};

}  // namespace Engine
