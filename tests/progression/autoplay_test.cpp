#include <string>
#include <vector>

#include "gameplay/gameplay_fixture.h"
#include "progression/autoplay_driver.h"

namespace {

using Kind = AutoplayDriver::Kind;
using Step = AutoplayDriver::Step;

class AutoplayTest : public GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    AddNormalLevels(Language::English, 40);
  }

  // Six levels whose results are worked out by hand below.
  static std::vector<Step> Prefix() {
    const Step r{Kind::Right}, w{Kind::Wrong}, t{Kind::Timeout, 25};
    return {
        r, r, r,                                      // L1: first try
        r, w, {Kind::Recover}, r, r,                  // L2: lost at question 2, recovered for 80
        w, {Kind::Decline}, w, t,                     // L3: three losses, then skipped
        r, {Kind::Right, 8, true}, r,                 // L4: an owned item used
        {Kind::Right, 12}, {Kind::Right, 12}, {Kind::Right, 12},  // L5: 36 s
        r, r, r,                                      // L6
    };
  }

  Lorvane::GemSpawner& Spawner() {
    return Engine::Scene::Current().CreateRoot("Spawner").AddComponent<Lorvane::GemSpawner>();
  }

  int Best(int level) {
    int total = 0;
    return Rating().TryGetBestScore(Language::English, level, total) ? total : -1;
  }

  // Plays every level from a fresh install; returns the stored records.
  std::string PlayAll(AutoplayDriver::Totals& totals) {
    AutoplayDriver driver(Game(), Player(), Streak(), Spawner());
    driver.SetTape(Prefix());
    driver.AppendSeeded(2024, 800);
    int levelsPlayed = 0;
    while (!Player().IsAllLevelComplete(GameMode::Normal) && levelsPlayed < 40) {
      if (!driver.PlayLevel()) ADD_FAILURE() << "tape ran out at level " << levelsPlayed;
      ++levelsPlayed;
    }
    totals = driver.totals;
    GameFramework::Storage::Json player, streak, rating;
    User().Player().WriteJson(player);
    User().WinningStreak().WriteJson(streak);
    User().Rating().WriteJson(rating);
    return player.dump() + streak.dump() + rating.dump();
  }
};

}  // namespace

TEST_F(AutoplayTest, AHandWorkedPrefixLeavesTheRecordsAsDerived) {
  AutoplayDriver driver(Game(), Player(), Streak(), Spawner());
  driver.SetTape(Prefix());
  for (int level = 0; level < 6; ++level) ASSERT_TRUE(driver.PlayLevel()) << level;

  const auto& progress = Player().GetLevelData(GameMode::Normal);
  EXPECT_EQ(progress.unlockLevel, 6);
  EXPECT_EQ(progress.currentLevel, 6);
  EXPECT_EQ(progress.unlockQuestion, 0);
  EXPECT_EQ(progress.unlockLevelFailCount, 0);

  // L1 36 (10+5+10+10+1); L2 25 (no one-time pass, 32 s gives 8, streak 2);
  // L3 0 (skipped); L4 31 (item used, streak 1 after the reset); L5 34 (36 s
  // gives 7, streak 2); L6 38 (streak 3).
  EXPECT_EQ((std::vector<int>{Best(0), Best(1), Best(2), Best(3), Best(4), Best(5)}),
            (std::vector<int>{36, 25, 0, 31, 34, 38}));
  EXPECT_EQ(leaderboardRatings, (std::vector<int>{36, 0, 25, 0, 0, 0, 31, 34, 38}));

  const auto& streak = User().WinningStreak();
  EXPECT_EQ(streak.WinningStreakCount(), 3);
  EXPECT_EQ(streak.MaxWinningStreakCount(), 3);
  EXPECT_EQ(streak.WinningStreakGroupIndex(), 0);

  // 300 + 2 for each of 15 right answers - 80 for the recovery + two 30-gem gifts at a streak of 2.
  EXPECT_EQ(Player().GemBalance(), 310);
  EXPECT_EQ(Player().GemCache(), 0);
  EXPECT_EQ(Player().AddTimeItemCount(), 1);
  EXPECT_EQ(driver.totals.skips, 1);
  EXPECT_EQ(leaderboardLevelsPassed, 6);
}

TEST_F(AutoplayTest, FortySeededLevelsEndConsistentAndRepeatExactly) {
  AutoplayDriver::Totals first;
  const std::string records = PlayAll(first);
  ASSERT_TRUE(Player().IsAllLevelComplete(GameMode::Normal));
  EXPECT_EQ(leaderboardLevelsPassed, 40);
  EXPECT_EQ(Player().GetLevelData(GameMode::Normal).currentLevel, 39);
  EXPECT_EQ(Player().GemBalance(), 300 + 2 * first.rights - 80 * first.recoveries + first.gifts - first.itemGems);
  EXPECT_EQ(Player().GemCache(), 0);
  const auto& streak = User().WinningStreak();
  EXPECT_GE(streak.MaxWinningStreakCount(), streak.WinningStreakCount());
  for (int level = 0; level < 40; ++level) {
    const int best = Best(level);
    EXPECT_TRUE(best == 0 || (best >= 11 && best <= 55)) << level << ": " << best;
  }
  EXPECT_GT(first.recoveries + first.skips, 0);

  // What was stored comes back after a restart.
  Restart();
  EXPECT_TRUE(Player().IsAllLevelComplete(GameMode::Normal));
  EXPECT_EQ(Player().GemBalance(), 300 + 2 * first.rights - 80 * first.recoveries + first.gifts - first.itemGems);

  // The same tape from a fresh install gives the very same records.
  Teardown();
  Engine::Prefs::Close();
  Engine::Scene::Current().Clear();
  Engine::Random::Seed(7);
  leaderboardRatings.clear();
  leaderboardLevelsPassed = 0;
  Build();
  AutoplayDriver::Totals second;
  EXPECT_EQ(PlayAll(second), records);
}
