#pragma once
// Calendar comparisons the feature clock and the daily features rely on.
#include "engine/date_time.h"

namespace FrameworkTools::System {

struct DateTimeExtension {
  static bool DiffSecond(const Engine::DateTime& a, const Engine::DateTime& b);
  static bool DiffMinute(const Engine::DateTime& a, const Engine::DateTime& b);
  // Whole days from the date of `b` to the date of `a`.
  static int DaySpan(const Engine::DateTime& a, const Engine::DateTime& b);
  static bool DiffDays(const Engine::DateTime& a, const Engine::DateTime& b) { return DaySpan(a, b) != 0; }
  // Different weeks, weeks starting on Sunday.
  static bool DiffWeek(const Engine::DateTime& dateTime, const Engine::DateTime& targetTime);
  static bool DiffMonth(const Engine::DateTime& a, const Engine::DateTime& b);
  // Midnight of day `day` of the month of `dt`.
  static Engine::DateTime ToDate(const Engine::DateTime& dt, int day);
  static int DaysInMonth(const Engine::DateTime& dt);
};

}  // namespace FrameworkTools::System
