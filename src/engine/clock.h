#pragma once
// The wall clock. Real by default; `Set` switches it to a manual clock that the
// application advances with the frames, so `--now`, scripts and tests see a
// deterministic "now" that still moves as the game runs.
#include "engine/date_time.h"

namespace Engine {

class Clock {
 public:
  static DateTime UtcNow();
  static DateTime Now();  // local time

  // Fixes "now" at `utc` (any kind is converted to UTC) and makes the clock manual.
  static void Set(DateTime utc);
  // Moves a manual clock forward (or back with a negative span).
  static void Advance(TimeSpan span);
  // Called by the application loop each frame with the unscaled frame time.
  static void Tick(double unscaledSeconds);
  static bool IsManual() { return manual_; }
  // Back to the real clock (tests).
  static void UseSystemClock();

 private:
  static inline bool manual_ = false;
  static inline std::int64_t manualUtcTicks_ = 0;
};

}  // namespace Engine
