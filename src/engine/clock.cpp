/*
 * Answers "now" from the system clock, or from a stored UTC tick count once Set or Advance has
 * made the clock manual; Tick then moves that count with the frames.
 */
#include "engine/clock.h"

#include <chrono>

namespace Engine {

DateTime Clock::UtcNow() {
  if (manual_) return DateTime(manualUtcTicks_, DateTimeKind::Utc);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // A tick is 100 nanoseconds, hence the division.
  const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  return DateTime::FromUnixSeconds(0).AddTicks(ticks);
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

void Clock::Set(DateTime utc) {
  manual_ = true;
  manualUtcTicks_ = utc.ToUniversalTime().Ticks();
}

void Clock::Advance(TimeSpan span) {
  // Advancing a real clock first freezes it at the present moment, and it stays manual afterwards.
  if (!manual_) Set(UtcNow());
  manualUtcTicks_ += span.Ticks();
}

void Clock::Tick(double unscaledSeconds) {
  // Half a second adds 5,000,000 ticks; a fraction of a tick is dropped. The real clock ignores
  // this call.
  if (manual_) manualUtcTicks_ += static_cast<std::int64_t>(unscaledSeconds * TimeSpan::TicksPerSecond);
}

void Clock::UseSystemClock() { manual_ = false; }

}  // namespace Engine
