/*
 * Runs a tween's clock: Advance adds time, and Goto turns the position into a loop number and a
 * progress from 0 to 1, eases it and hands it to Apply. Completing or killing clears active_,
 * which ends all further work.
 */
#include "engine/tween.h"

#include <cmath>

namespace Engine {

void Tween::Advance(float seconds) {
  if (!active_ || !playing_) return;
  position_ += seconds;
  Goto(position_);
  // Checked again because a callback inside Goto may have killed the tween.
  if (active_ && loops_ >= 0 && position_ >= FullDuration()) {
    RunComplete();
  }
}

void Tween::Goto(float position) {
  if (!active_) return;
  position_ = position;
  if (position < delay_) return;
  const float local = position - delay_;
  if (!started_) {
    started_ = true;
    Begin();
    if (onStart_) onStart_();
  }
  float t;
  int loop = 0;
  if (duration_ <= 0) {
    t = 1;
    loop = loops_ < 0 ? 0 : loops_ - 1;
  } else {
    // With duration 2, two loops and no delay, position 3 gives loop 1 at t = 0.5, and position 4
    // is held at loop 1, t = 1.
    loop = static_cast<int>(std::floor(local / duration_));
    if (loops_ >= 0 && loop >= loops_) {
      loop = loops_ - 1;
      t = 1;
    } else {
      t = (local - static_cast<float>(loop) * duration_) / duration_;
      // Landing exactly on a loop boundary shows the end of the previous play.
      if (t == 0 && loop > 0) {
        --loop;
        t = 1;
      }
    }
  }
  if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) t = 1 - t;
  Apply(Evaluate(ease_, t));
  if (onUpdate_) onUpdate_();
}

void Tween::RunComplete() {
  if (!active_) return;
  completed_ = true;
  active_ = false;
  if (onComplete_) onComplete_();
  if (onKill_) onKill_();
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  if (complete) {
    Goto(FullDuration());
    RunComplete();
    return;
  }
  active_ = false;
  if (onKill_) onKill_();
}

}  // namespace Engine
