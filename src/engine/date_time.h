#pragma once
// A calendar date-time with a time of day, in 100-nanosecond ticks since
// 0001-01-01 00:00, tagged as UTC, local or unspecified. Stored records and
// the feature clock compare calendar dates, so this keeps civil fields exact.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<std::int64_t>(s * TicksPerSecond)); }
  static constexpr TimeSpan FromMinutes(double m) { return FromSeconds(m * 60); }
  static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600); }
  static constexpr TimeSpan FromDays(double d) { return FromSeconds(d * 86400); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
  constexpr double TotalHours() const { return TotalSeconds() / 3600; }
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  // Whole components, as a countdown shows them.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((ticks_ / (3600 * TicksPerSecond)) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / (60 * TicksPerSecond)) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  // Civil fields; month 1..12, day 1..31. Out-of-range fields are clamped.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(double seconds);  // UTC
  static constexpr DateTime MinValue() { return DateTime(0, DateTimeKind::Unspecified); }
  static constexpr DateTime MaxValue() { return DateTime(3'155'378'975'999'999'999LL, DateTimeKind::Unspecified); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks_ / (3600 * TimeSpan::TicksPerSecond)) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / (60 * TimeSpan::TicksPerSecond)) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / 10'000) % 1000); }
  // Ticks within the second (0..9,999,999).
  int SubSecondTicks() const { return static_cast<int>(ticks_ % TimeSpan::TicksPerSecond); }
  Engine::DayOfWeek DayOfWeek() const {
    return static_cast<Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
  }
  int DayOfYear() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  double ToUnixSeconds() const;

  DateTime AddTicks(std::int64_t t) const { return DateTime(ticks_ + t, kind_); }
  DateTime AddSeconds(double s) const { return *this + TimeSpan::FromSeconds(s); }
  DateTime AddMinutes(double m) const { return *this + TimeSpan::FromMinutes(m); }
  DateTime AddHours(double h) const { return *this + TimeSpan::FromHours(h); }
  DateTime AddDays(double d) const { return *this + TimeSpan::FromDays(d); }
  DateTime AddMonths(int months) const;
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  // Converts using the process's time zone; a UTC value stays, a local one
  // becomes UTC and back. Unspecified values are taken as local (and as UTC
  // when converting to local), as the platform's calendar does.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  // Round-trip text: "2024-03-05T14:07:09.1234567Z" for UTC,
  // "...+02:00" for local, no suffix for unspecified.
  std::string ToRoundTripString() const;
  // Parses the round-trip form and its shorter variants (fraction of 0-7
  // digits, "Z", "+hh:mm", or nothing). A value with an offset becomes local.
  static std::optional<DateTime> Parse(std::string_view text);

  DateTime operator+(TimeSpan s) const { return DateTime(ticks_ + s.Ticks(), kind_); }
  DateTime operator-(TimeSpan s) const { return DateTime(ticks_ - s.Ticks(), kind_); }
  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
  // Compares the instants' ticks only, as the platform does (kind is ignored).
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // Seconds east of UTC of the local zone at the UTC instant `utcTicks`.
  static std::int64_t LocalOffsetSeconds(std::int64_t utcTicks);

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine
