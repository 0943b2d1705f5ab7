/*
 * Steps the shared static clocks one frame at a time, scaled and unscaled.
 */
#include "engine/time.h"

namespace Engine {

void Time::Advance(float unscaledSeconds) {
  if (unscaledSeconds < 0) unscaledSeconds = 0;
  unscaledDeltaTime_ = unscaledSeconds;
  // Scale 0 freezes time_ while unscaledTime_ and frameCount_ go on.
  deltaTime_ = unscaledSeconds * timeScale_;
  unscaledTime_ += unscaledSeconds;
  time_ += deltaTime_;
  ++frameCount_;
}

void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = 0;
  time_ = unscaledTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
}

}  // namespace Engine
