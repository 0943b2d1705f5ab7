#pragma once
// Frame time, in the units every game timer uses. The application advances it
// once per frame; tests advance it by hand, so nothing depends on the real clock.

namespace Engine {

class Time {
 public:
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  // Scaled seconds since start-up.
  static double time() { return time_; }
  // Unscaled seconds since start-up, stepped with the frames in headless mode.
  static double unscaledTime() { return unscaledTime_; }
  static double realtimeSinceStartup() { return unscaledTime_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  static long frameCount() { return frameCount_; }

  // Starts a new frame that lasted `unscaledSeconds`.
  static void Advance(float unscaledSeconds);
  // Back to the state of a fresh process (tests).
  static void Reset();

 private:
  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline float timeScale_ = 1;
  static inline long frameCount_ = 0;
};

}  // namespace Engine
