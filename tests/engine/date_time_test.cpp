/*
 * Checks calendar arithmetic, text parsing and printing, conversion to local time and the manual
 * clock. Every test runs in the Berlin time zone, because local values take their offset from the
 * process environment. The fixture undoes both the zone and any manual clock, as they are global
 * and would leak into later tests.
 */
#include "engine/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/clock.h"

using Engine::DateTime;
using Engine::DateTimeKind;

class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "Europe/Berlin", 1);
    // The C library reads TZ again here, so a changed variable is sure to take effect.
    tzset();
  }
  void TearDown() override {
    unsetenv("TZ");
    tzset();
    Engine::Clock::UseSystemClock();
  }
};

TEST_F(DateTimeTest, CivilFieldsAndWeekday) {
  const auto d = DateTime::FromCivil(2024, 2, 29, 23, 59, 58, 250, DateTimeKind::Utc);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Millisecond(), 250);
  EXPECT_EQ(d.DayOfWeek(), Engine::DayOfWeek::Thursday);
  EXPECT_EQ(DateTime::FromCivil(1, 1, 1).DayOfWeek(), Engine::DayOfWeek::Monday);
  EXPECT_EQ(d.AddDays(1).Month(), 3);
  // 31 January plus a month has no matching day, so it is cut to the last day of February, 29 in
  // the leap year 2024.
  EXPECT_EQ(DateTime::FromCivil(2024, 1, 31).AddMonths(1).Day(), 29);
}

TEST_F(DateTimeTest, RoundTripText) {
  struct Case {
    const char* text;
    DateTimeKind kind;
  };
  // The suffix decides the kind: Z is Utc, none is Unspecified and an offset is Local. The offsets
  // are Berlin's own for the date, +02:00 in July and +01:00 in January, so the printed text
  // matches the input.
  const Case cases[] = {
      {"2024-03-05T14:07:09.1234567Z", DateTimeKind::Utc},
      {"2024-03-05T14:07:09.0000000", DateTimeKind::Unspecified},
      {"2024-07-05T14:07:09.5000000+02:00", DateTimeKind::Local},
      {"2024-01-05T14:07:09.0000000+01:00", DateTimeKind::Local},
      {"0001-01-01T00:00:00.0000000", DateTimeKind::Unspecified},
  };
  for (const auto& c : cases) {
    auto parsed = DateTime::Parse(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    EXPECT_EQ(parsed->ToRoundTripString(), c.text);
  }
  // Shorter forms read too; junk does not.
  EXPECT_TRUE(DateTime::Parse("2024-03-05T14:07:09Z"));
  EXPECT_TRUE(DateTime::Parse("2024-03-05"));
  // These fail on month 13, on 30 February, on a fraction point with no digits and on an offset
  // without minutes, among others.
  for (const char* bad : {"", "2024-13-01", "2024-02-30T00:00:00", "yesterday", "2024-03-05T14:07:09.Z",
                          "2024-03-05T14:07:09+2"})
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST_F(DateTimeTest, LocalConversionFollowsTimeZone) {
  const auto utc = DateTime::FromCivil(2024, 7, 1, 22, 30, 0, 0, DateTimeKind::Utc);
  const auto local = utc.ToLocalTime();
  EXPECT_EQ(local.Day(), 2);  // summer time: +2
  EXPECT_EQ(local.Hour(), 0);
  EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
}

TEST_F(DateTimeTest, ManualClockAdvancesWithFrames) {
  // One second before midnight plus 1.5 s is half a second into the 24th; seven more days give the
  // 31st.
  Engine::Clock::Set(DateTime::FromCivil(2026, 12, 23, 23, 59, 59, 0, DateTimeKind::Utc));
  Engine::Clock::Tick(1.5);
  EXPECT_EQ(Engine::Clock::UtcNow().Day(), 24);
  Engine::Clock::Advance(Engine::TimeSpan::FromDays(7));
  EXPECT_EQ(Engine::Clock::UtcNow().Day(), 31);
}
