/*
 * Compares moments by calendar unit rather than by elapsed time. Seconds, minutes and days come
 * from integer division of the ticks; weeks and months build on DaySpan.
 */
#include "frame/date_time_extension.h"

namespace FrameworkTools::System {

using Engine::DateTime;
using Engine::TimeSpan;

bool DateTimeExtension::DiffSecond(const DateTime& a, const DateTime& b) {
  // Division drops the fraction, so 10.9 s and 11.1 s differ while 10.1 s and 10.9 s do not.
  return a.Ticks() / TimeSpan::TicksPerSecond != b.Ticks() / TimeSpan::TicksPerSecond;
}

bool DateTimeExtension::DiffMinute(const DateTime& a, const DateTime& b) {
  return a.Ticks() / (60 * TimeSpan::TicksPerSecond) != b.Ticks() / (60 * TimeSpan::TicksPerSecond);
}

int DateTimeExtension::DaySpan(const DateTime& a, const DateTime& b) {
  return static_cast<int>(a.Ticks() / TimeSpan::TicksPerDay - b.Ticks() / TimeSpan::TicksPerDay);
}

bool DateTimeExtension::DiffWeek(const DateTime& dateTime, const DateTime& targetTime) {
  if (DaySpan(dateTime, targetTime) == 0) return false;
  const DateTime& earlier = dateTime < targetTime ? dateTime : targetTime;
  const DateTime& later = dateTime < targetTime ? targetTime : dateTime;
  if ((later - earlier) > TimeSpan::FromDays(7)) return true;
  // Within seven days, a weekday that did not advance means a Sunday was crossed: Saturday (6) to
  // Sunday (0) differs, Monday (1) to Friday (5) does not.
  return static_cast<int>(earlier.DayOfWeek()) >= static_cast<int>(later.DayOfWeek());
}

bool DateTimeExtension::DiffMonth(const DateTime& a, const DateTime& b) {
  // Both dates move to the 1st, so the year counts too: January of two different years differs.
  return DaySpan(ToDate(a, 1), ToDate(b, 1)) != 0;
}

DateTime DateTimeExtension::ToDate(const DateTime& dt, int day) {
  return DateTime::FromCivil(dt.Year(), dt.Month(), day, 0, 0, 0, 0, dt.Kind());
}

int DateTimeExtension::DaysInMonth(const DateTime& dt) { return DateTime::DaysInMonth(dt.Year(), dt.Month()); }

}  // namespace FrameworkTools::System
