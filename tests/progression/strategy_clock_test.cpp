/*
 * Drives the strategy clock one frame at a time and compares the events it raises on two feeds,
 * the local time and the leaderboard's. The fixture subscribes to both feeds and appends to one
 * vector, so the order between the clocks can be checked as well as the content. At empties that
 * vector before each frame, so an expectation sees only the latest update. The time zone is
 * process-wide state: the fixture pins it to UTC and puts the earlier setting back at the end.
 * Tests that call Restart also call Listen again before they expect events.
 */
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "gameplay/gameplay_fixture.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using TimeChangedData = Lorvane::Strategy::StrategyManager::TimeChangedData;

namespace {

// Changing the variable alone is not enough; tzset makes the C library read it again, so
// conversions to local time follow the new zone at once.
void SetZone(const char* zone) {
  setenv("TZ", zone, 1);
  tzset();
}

// Every raised event in order, "L" for the local clock and "B" for the board's.
class ClockTest : public GameplayTest {
 protected:
  // The old value is copied before SetZone runs, because setenv may invalidate the pointer getenv
  // returned. The zone is pinned before the base set-up, so anything that reads local time there
  // already sees UTC.
  void SetUp() override {
    const char* zone = std::getenv("TZ");
    savedZone = zone ? zone : "";
    hadZone = zone != nullptr;
    SetZone("UTC0");
    GameplayTest::SetUp();
    Listen();
  }
  void TearDown() override {
    GameplayTest::TearDown();
    // A TZ that was set to empty text and a TZ that was not set at all mean different things to
    // the C library, so hadZone picks between restoring and removing it.
    if (hadZone)
      SetZone(savedZone.c_str());
    else {
      unsetenv("TZ");
      tzset();
    }
  }
  void Listen() {
    Strategy().OnTimeChanged().Add([this](const TimeChangedData& d) { events.push_back({'L', d}); });
    Strategy().OnLeaderboardTimeChanged().Add([this](const TimeChangedData& d) { events.push_back({'B', d}); });
  }
  // Sets the clock (UTC) and runs one frame of the feature clock.
  void At(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    events.clear();
    Engine::Clock::Set(DateTime::FromCivil(y, mo, d, h, mi, s, ms, DateTimeKind::Utc));
    Strategy().UpdateStrategyTime();
  }
  // Returns the first event of that clock, or null if the frame raised none. The pointer goes into
  // events and is dead after the next At.
  const TimeChangedData* Event(char which) {
    for (const auto& [w, d] : events)
      if (w == which) return &d;
    return nullptr;
  }
  // Gives fixed places to launch, minute, day, week and month, so midnight on a weekday reads
  // "-md--". A missing event becomes "none" and fails as readable text.
  static std::string Flags(const TimeChangedData* d) {
    if (!d) return "none";
    std::string f;
    f += d->isLaunch ? 'l' : '-';
    f += d->isMinuteChanged ? 'm' : '-';
    f += d->isDayChanged ? 'd' : '-';
    f += d->isWeekChanged ? 'w' : '-';
    f += d->isMonthChanged ? 'M' : '-';
    return f;
  }

  std::vector<std::pair<char, TimeChangedData>> events;
  std::string savedZone;
  bool hadZone = false;
};

}  // namespace

TEST_F(ClockTest, FirstLaunchReportsEveryRollOverBoardClockFirst) {
  At(2026, 3, 4, 10, 0, 0);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].first, 'B');
  EXPECT_EQ(Flags(Event('L')), "lmdwM");
  EXPECT_EQ(Flags(Event('B')), "lmdwM");
  // The board runs seven hours behind UTC: 10:00 becomes 03:00 on the same date.
  EXPECT_EQ(Event('B')->time, DateTime::FromCivil(2026, 3, 4, 3, 0, 0));
  EXPECT_EQ(User().Strategy().StrategyTime(), DateTime::FromCivil(2026, 3, 4, 10, 0, 0));
  // Later in the same second, nothing; the launch flag is gone afterwards.
  At(2026, 3, 4, 10, 0, 0, 900);
  EXPECT_TRUE(events.empty());
  At(2026, 3, 4, 10, 0, 1);
  EXPECT_EQ(Flags(Event('L')), "-----");
}

TEST_F(ClockTest, NothingBeforeInitialisation) {
  Restart();
  Strategy().SetInitialized(false);
  // Listening again after the restart matters here: otherwise the empty list could just mean that
  // nobody was subscribed.
  Listen();
  At(2026, 3, 4, 11, 0, 0);
  EXPECT_TRUE(events.empty());
}

// Midnight UTC is 17:00 of the day before on the board, so only its minute flag is set there. A
// week begins on Sunday, which is why 7 to 8 March sets 'w' and 8 to 9 March does not.
TEST_F(ClockTest, RollOversAcrossDayWeekMonthAndYearEnds) {
  struct Case {
    int from[6], to[6];
    std::string local, board;
  };
  // 2026-03-07 and 2026-10-31 are Saturdays; the board turns its day at 07:00 UTC.
  const Case cases[] = {
      {{2026, 3, 4, 10, 0, 0}, {2026, 3, 4, 10, 1, 0}, "-m---", "-m---"},
      {{2026, 3, 4, 23, 59, 59}, {2026, 3, 5, 0, 0, 0}, "-md--", "-m---"},
      {{2026, 3, 5, 6, 59, 59}, {2026, 3, 5, 7, 0, 0}, "-m---", "-md--"},
      {{2026, 3, 7, 23, 59, 59}, {2026, 3, 8, 0, 0, 0}, "-mdw-", "-m---"},
      {{2026, 3, 8, 23, 59, 59}, {2026, 3, 9, 0, 0, 0}, "-md--", "-m---"},
      {{2026, 3, 31, 23, 59, 59}, {2026, 4, 1, 0, 0, 0}, "-md-M", "-m---"},
      {{2026, 10, 31, 23, 59, 59}, {2026, 11, 1, 0, 0, 0}, "-mdwM", "-m---"},
      {{2026, 12, 31, 23, 59, 59}, {2027, 1, 1, 0, 0, 0}, "-md-M", "-m---"},
      {{2027, 1, 1, 6, 59, 59}, {2027, 1, 1, 7, 0, 0}, "-m---", "-md-M"},
      // Moved back by a day: the flags compare fields, not direction.
      {{2026, 3, 5, 12, 0, 0}, {2026, 3, 4, 12, 0, 0}, "-md--", "-md--"},
      {{2026, 3, 1, 12, 0, 0}, {2026, 2, 28, 12, 0, 0}, "-mdwM", "-mdwM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from[0] << "-" << c.from[1] << "-" << c.from[2] << " " << c.from[3]
                                      << ":" << c.from[4] << " -> " << c.to[1] << "-" << c.to[2] << " " << c.to[3]);
    // This frame may jump months from the previous case; the next At discards its events, so only
    // the step from "from" to "to" is judged.
    At(c.from[0], c.from[1], c.from[2], c.from[3], c.from[4], c.from[5]);
    At(c.to[0], c.to[1], c.to[2], c.to[3], c.to[4], c.to[5]);
    EXPECT_EQ(Flags(Event('L')), c.local);
    EXPECT_EQ(Flags(Event('B')), c.board);
  }
}

TEST_F(ClockTest, TheFirstFrameAfterARestartReportsWhatHappenedWhileClosed) {
  At(2026, 3, 4, 22, 30, 0);
  Restart();
  Listen();
  At(2026, 3, 4, 22, 30, 10);  // same minute
  EXPECT_EQ(Flags(Event('L')), "l----");
  Restart();
  Listen();
  At(2026, 3, 5, 8, 0, 0);  // overnight
  // The comparison is with the time of the last frame before the restart: the local clock went
  // from 22:30 to 08:00 the next day, the board from 15:30 to 01:00, so both changed day.
  EXPECT_EQ(Flags(Event('L')), "lmd--");
  EXPECT_EQ(Flags(Event('B')), "lmd--");
}

TEST_F(ClockTest, ATimeZoneChangeMovesTheLocalDayButNotTheBoard) {
  At(2026, 3, 4, 20, 0, 0);
  At(2026, 3, 4, 20, 0, 1);
  // POSIX zone strings count westward, so "JST-9" is nine hours ahead of UTC.
  SetZone("JST-9");  // the player flies east: 05:00 the next day
  At(2026, 3, 4, 20, 0, 2);
  // The minute reads 0 on both sides, yet 'm' is expected: a change of day counts as a change of
  // minute too.
  EXPECT_EQ(Flags(Event('L')), "-md--");
  EXPECT_EQ(Event('L')->time.Day(), 5);
  // The board's clock only moved on by the second (converting the old local
  // time again in the new zone would have moved it back nine hours).
  EXPECT_EQ(Flags(Event('B')), "-----");
  EXPECT_EQ(Event('B')->time, DateTime::FromCivil(2026, 3, 4, 13, 0, 2));
}

TEST_F(ClockTest, LeaderboardTimeIsSevenHoursBehindUtcAndKeepsTheMinimum) {
  using Lorvane::Strategy::StrategyManager;
  // Seven hours cannot be taken off the smallest time, so it comes back unchanged.
  EXPECT_EQ(StrategyManager::GetLeaderboardTime(DateTime::MinValue()), DateTime::MinValue());
  SetZone("EST5");
  const DateTime local = DateTime::FromCivil(2026, 3, 4, 1, 30, 0, 0, DateTimeKind::Local);
  // 01:30 in EST5 is 06:30 UTC, and seven hours less is 23:30 on the day before.
  EXPECT_EQ(StrategyManager::GetLeaderboardTime(local), DateTime::FromCivil(2026, 3, 3, 23, 30, 0));
}
