/*
 * Converts between ticks since 0001-01-01 and calendar fields, local time, Unix seconds and
 * round-trip text. Calendar work goes through one pair of helpers, DaysFromCivil and
 * CivilFromDays, while the time of day is the remainder of a day's ticks. The zone conversions
 * rest on LocalOffsetSeconds, which expects a UTC instant. FromCivil clamps bad fields, whereas
 * Parse rejects them and returns nothing.
 */
#include "engine/date_time.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

namespace Engine {
namespace {

constexpr std::int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719162;

// Days since 0001-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm,
// shifted from the 1970 epoch).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years start in March here, so January and February belong to the year before and a leap day
  // comes last.
  y -= m <= 2;
  // An era is 400 years, or 146097 days; y - 399 makes negative years round down instead of
  // towards zero.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March counts as month 0. For 1 January the month is 10, giving (153 * 10 + 2) / 5 = 306 days
  // since 1 March.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the era is 4 and doe is 135080: 584388 + 135080 - 719468 leaves 0, plus 719162.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + kUnixEpochDays;
}

// The inverse of DaysFromCivil, using the same eras and March-based years.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  std::int64_t z = days - kUnixEpochDays + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365, so the last day of a leap year does not spill
  // into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February end the March-based year, so their civil year is one later.
  year = static_cast<int>(y + (month <= 2));
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  month = std::clamp(month, 1, 12);
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // The day comes last because its limit needs the clamped year and month: 2023-02-31 becomes
  // 2023-02-28.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  const std::int64_t secs = static_cast<std::int64_t>(std::clamp(hour, 0, 23)) * 3600 +
                            std::clamp(minute, 0, 59) * 60 + std::clamp(second, 0, 59);
  return DateTime(days * kTicksPerDay + secs * kTicksPerSecond + std::clamp(millisecond, 0, 999) * 10'000LL, kind);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  // The cast drops any part smaller than a tick, towards zero.
  return DateTime(kUnixEpochDays * kTicksPerDay + static_cast<std::int64_t>(seconds * kTicksPerSecond),
                  DateTimeKind::Utc);
}

double DateTime::ToUnixSeconds() const {
  return static_cast<double>(ticks_ - kUnixEpochDays * kTicksPerDay) / kTicksPerSecond;
}

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
  return d;
}
int DateTime::DayOfYear() const {
  int y, m, d;
  CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
  return static_cast<int>(ticks_ / kTicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddMonths(int months) const {
  int y, m, d;
  CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
  // Counts months from year 0 with January as 0. 2024-01-31 plus one month gives 24289, which
  // splits into 2024 and month 2, and the day is cut to 29.
  int total = y * 12 + (m - 1) + months;
  int ny = total / 12, nm = total % 12 + 1;
  int nd = std::min(d, DaysInMonth(ny, nm));
  return DateTime(DaysFromCivil(ny, static_cast<unsigned>(nm), static_cast<unsigned>(nd)) * kTicksPerDay +
                      ticks_ % kTicksPerDay,
                  kind_);
}

std::int64_t DateTime::LocalOffsetSeconds(std::int64_t utcTicks) {
  const std::int64_t unix = (utcTicks - kUnixEpochDays * kTicksPerDay) / kTicksPerSecond;
  std::time_t t = static_cast<std::time_t>(unix);
  std::tm local{};
  // A time the platform cannot convert is treated as having no offset.
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset is a function of the UTC instant; two passes settle it around
  // daylight-saving changes.
  std::int64_t guess = ticks_ - LocalOffsetSeconds(ticks_) * kTicksPerSecond;
  // The first pass looked up the offset as if the local reading were UTC; this one looks it up at
  // the corrected instant.
  guess = ticks_ - LocalOffsetSeconds(guess) * kTicksPerSecond;
  return DateTime(guess, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_ + LocalOffsetSeconds(ticks_) * kTicksPerSecond, DateTimeKind::Local);
}

std::string DateTime::ToRoundTripString() const {
  int y, m, d;
  CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", y, m, d, Hour(), Minute(), Second(),
                SubSecondTicks());
  std::string out = buf;
  if (kind_ == DateTimeKind::Utc) {
    out += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    // The offset lookup takes a UTC instant, so the local ticks are converted first.
    const std::int64_t offset = LocalOffsetSeconds(ToUniversalTime().Ticks());
    const std::int64_t a = offset < 0 ? -offset : offset;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", offset < 0 ? '-' : '+', static_cast<int>(a / 3600),
                  static_cast<int>((a / 60) % 60));
    out += buf;
  }
  return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
  // Reads exactly n digits at pos, with no sign or space allowed, and fails rather than read past
  // the end.
  auto digits = [&](std::size_t pos, std::size_t n, int& out) {
    if (pos + n > s.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const char c = s[pos + i];
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
      out = out * 10 + (c - '0');
    }
    return true;
  };
  int y, mo, d, h = 0, mi = 0, se = 0;
  // The length test comes before s[4] and s[7] are read, so short text fails without an
  // out-of-range access.
  if (!digits(0, 4, y) || s.size() < 10 || s[4] != '-' || !digits(5, 2, mo) || s[7] != '-' || !digits(8, 2, d))
    return std::nullopt;
  std::size_t pos = 10;
  std::int64_t fraction = 0;
  // The time is optional, but once begun it needs hours and minutes; seconds and fraction may be
  // left out.
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    if (!digits(pos + 1, 2, h) || s.size() < pos + 6 || s[pos + 3] != ':' || !digits(pos + 4, 2, mi))
      return std::nullopt;
    pos += 6;
    if (pos < s.size() && s[pos] == ':') {
      if (!digits(pos + 1, 2, se)) return std::nullopt;
      pos += 3;
    }
    if (pos < s.size() && s[pos] == '.') {
      ++pos;
      int count = 0;
      while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        // A tick is the seventh decimal place, so later digits are consumed but dropped.
        if (count < 7) {
          fraction = fraction * 10 + (s[pos] - '0');
          ++count;
        }
        ++pos;
      }
      if (count == 0) return std::nullopt;
      // Pads to whole ticks: ".5" is read as 5 and becomes 5000000.
      for (; count < 7; ++count) fraction *= 10;
    }
  }
  if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || se > 59 || y < 1)
    return std::nullopt;
  const std::int64_t ticks = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * kTicksPerDay +
                             (static_cast<std::int64_t>(h) * 3600 + mi * 60 + se) * kTicksPerSecond + fraction;
  if (pos == s.size()) return DateTime(ticks, DateTimeKind::Unspecified);
  if (s[pos] == 'Z' && pos + 1 == s.size()) return DateTime(ticks, DateTimeKind::Utc);
  // The exact length requires a full hh:mm after the sign and nothing behind it.
  if ((s[pos] == '+' || s[pos] == '-') && s.size() == pos + 6 && s[pos + 3] == ':') {
    int oh, om;
    if (!digits(pos + 1, 2, oh) || !digits(pos + 4, 2, om)) return std::nullopt;
    std::int64_t offset = (oh * 3600LL + om * 60LL) * kTicksPerSecond;
    if (s[pos] == '-') offset = -offset;
    // 14:00+02:00 is 12:00 UTC, which is then expressed in the process's own zone; the written
    // offset is not kept.
    return DateTime(ticks - offset, DateTimeKind::Utc).ToLocalTime();
  }
  return std::nullopt;
}

}  // namespace Engine
