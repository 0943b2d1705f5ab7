/*
 * Pins down the edge cases of the list, weighted pick, date and log helpers with inputs small
 * enough to check by hand. Chance is mostly taken out: the shuffle reads scripted draws and the
 * weighted pick gets an explicit number, apart from one loop of free draws. The log is shared by
 * the whole process, so its test empties it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/date_time_extension.h"
#include "frame/list_extension.h"
#include "frame/log_manager.h"
#include "frame/math_utility.h"

using Engine::DateTime;
using FrameworkTools::System::DateTimeExtension;
using FrameworkTools::System::Collections::Generic::ListExtension;

namespace {
// Plays back draws in order and ignores the bound it is asked for, so a script must hold enough
// values, each within range. Afterwards i is the number of draws made.
struct ScriptedRandom {
  std::vector<int> draws;
  std::size_t i = 0;
  int Next(int) { return draws[i++]; }
};
DateTime D(int y, int m, int d, int h = 0, int mi = 0) { return DateTime::FromCivil(y, m, d, h, mi); }
}  // namespace

TEST(ListExtension, IndexChecks) {
  std::vector<int> list{1, 2, 3};
  EXPECT_FALSE(ListExtension::CheckIndex<int>(nullptr, 0));
  EXPECT_FALSE(ListExtension::CheckIndex(list, -1));
  EXPECT_FALSE(ListExtension::CheckIndex(list, 3));
  EXPECT_TRUE(ListExtension::CheckIndex(list, 2));
  // Starting from 99 shows that a failed lookup overwrites the output with 0 instead of leaving it
  // alone.
  int v = 99;
  EXPECT_FALSE(ListExtension::TryGetValue(list, 3, v));
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(ListExtension::TryGetValue(list, 1, v));
  EXPECT_EQ(v, 2);
}

TEST(ListExtension, ShuffleDrawsFromTheEnd) {
  std::vector<std::string> list{"a", "b", "c"};
  ScriptedRandom r{{0, 0}};
  ListExtension::Shuffle(list, r);
  // swap(2,0) -> c b a, then swap(1,0) -> b c a
  EXPECT_EQ(list, (std::vector<std::string>{"b", "c", "a"}));
  std::vector<int> one{7};
  ScriptedRandom none{{}};
  ListExtension::Shuffle(one, none);  // draws nothing
  EXPECT_EQ(none.i, 0u);
}

TEST(MathUtility, WeightedPickSkipsZeroAndTiesGoEarlier) {
  // The number passed is a fraction of the total weight, 2. 0.5 gives 1.0, exactly B's upper
  // bound, and the tie stays with B. 0.0 ties with A's bound of 0, but a zero weight is skipped.
  const std::vector<std::pair<char, float>> v{{'A', 0}, {'B', 1}, {'C', 1}};
  EXPECT_EQ(GameFramework::MathUtility::GetRandomValueWithWeight(v, 0.5f), 'B');
  EXPECT_EQ(GameFramework::MathUtility::GetRandomValueWithWeight(v, 0.0f), 'B');
  EXPECT_EQ(GameFramework::MathUtility::GetRandomValueWithWeight(v, 1.0f), 'C');
  for (int i = 0; i < 200; ++i) EXPECT_NE(GameFramework::MathUtility::GetRandomValueWithWeight(v), 'A');
  // Without any positive weight the result is a default value, 0, and not the 5 in the list.
  EXPECT_EQ(GameFramework::MathUtility::GetRandomValueWithWeight(std::vector<std::pair<int, float>>{{5, 0}}, 0.3f), 0);
}

TEST(DateTimeExtension, WeeksMonthsAndDays) {
  // 2026-12-23 is a Wednesday.
  EXPECT_FALSE(DateTimeExtension::DiffWeek(D(2026, 12, 23), D(2026, 12, 26)));     // Wed -> Sat
  EXPECT_TRUE(DateTimeExtension::DiffWeek(D(2026, 12, 26), D(2026, 12, 27)));      // Sat -> Sun
  // Less than seven days apart, yet in different weeks: the calendar week counts, not the elapsed
  // time.
  EXPECT_TRUE(DateTimeExtension::DiffWeek(D(2026, 12, 21, 10), D(2026, 12, 28, 9)));  // Mon 10:00 -> Mon 09:00
  EXPECT_FALSE(DateTimeExtension::DiffWeek(D(2026, 12, 23, 1), D(2026, 12, 23, 23)));
  EXPECT_TRUE(DateTimeExtension::DiffMonth(D(2026, 1, 31), D(2026, 2, 1)));
  EXPECT_FALSE(DateTimeExtension::DiffMonth(D(2026, 3, 1), D(2026, 3, 31)));
  // Two minutes apart but on neighbouring dates, so the span is 1; it is the first date minus the
  // second.
  EXPECT_EQ(DateTimeExtension::DaySpan(D(2026, 3, 2, 0, 1), D(2026, 3, 1, 23, 59)), 1);
  EXPECT_EQ(DateTimeExtension::DaySpan(D(2026, 3, 1, 23, 59), D(2026, 3, 2, 0, 1)), -1);
  EXPECT_EQ(DateTimeExtension::DaysInMonth(D(2028, 2, 10)), 29);
  EXPECT_FALSE(DateTimeExtension::DiffSecond(D(2026, 1, 1).AddTicks(10), D(2026, 1, 1).AddTicks(9'999'999)));
  EXPECT_TRUE(DateTimeExtension::DiffMinute(D(2026, 1, 1, 0, 0), D(2026, 1, 1, 0, 1)));
}

TEST(LogManager, KeepsLastHundredAndColoursErrors) {
  GameFramework::LogManager::Clear();
  // With the error below, 121 entries are logged; the oldest 21, m0 to m20, fall out.
  for (int i = 0; i < 120; ++i) GameFramework::LogManager::Log("m" + std::to_string(i));
  GameFramework::LogManager::LogError("bad");
  const auto m = GameFramework::LogManager::Messages();
  ASSERT_EQ(m.size(), 100u);
  EXPECT_EQ(m.front().text, "m21");
  EXPECT_EQ(m.back().text, "<color=red>bad</color>");
  EXPECT_NE(m.back().ToString().find(" <color=red>bad"), std::string::npos);
}
