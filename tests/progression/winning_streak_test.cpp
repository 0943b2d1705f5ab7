/*
 * Plays winning streaks through the game's own managers and checks the stored count, group and
 * best, as well as the values kept for the screens. A win moves the count forward, and reaching a
 * group's last milestone moves the stored group on; a loss takes both back to the start. Wins only
 * register while a new level is being played, so the fixture starts one, and the replay and
 * restart tests start a game again themselves.
 */
#include <vector>

#include "gameplay/gameplay_fixture.h"

using Lorvane::Strategy::WinningStreak::WinningStreakManager;
using Group = WinningStreakManager::Group;

namespace {
class StreakTest : public GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    AddNormalLevels(Language::English, 40);
    // Wins count only for a new level, which the game manager says.
    ASSERT_TRUE(Game().StartGame(GameMode::Normal, 0, 0, false, true));
  }
  const Lorvane::Storage::StorageDatas::WinningStreakData& Data() { return User().WinningStreak(); }
};
}  // namespace

// Each group starts at the last milestone of the one before, so {0, 2, 4, 6} is followed by {6, 9,
// 12, 15}. After {30, 35, 40, 45} the ladder goes on in steps of five, and an empty group leads to
// the first one.
TEST(WinningStreakRules, GroupsAndGifts) {
  EXPECT_EQ(WinningStreakManager::GetInitGroup(0), (Group{0, 2, 4, 6}));
  EXPECT_EQ(WinningStreakManager::GetInitGroup(3), (Group{6, 9, 12, 15}));
  EXPECT_EQ(WinningStreakManager::GetNextGroup({0, 2, 4, 6}), (Group{6, 9, 12, 15}));
  EXPECT_EQ(WinningStreakManager::GetNextGroup({6, 9, 12, 15}), (Group{15, 20, 25, 30}));
  EXPECT_EQ(WinningStreakManager::GetNextGroup({30, 35, 40, 45}), (Group{45, 50, 55, 60}));
  EXPECT_EQ(WinningStreakManager::GetNextGroup({}), (Group{0, 2, 4, 6}));
  // Each row is the milestone, the index of its group and the gift.
  const int gifts[][3] = {{2, 0, 30},   {4, 0, 50},   {6, 0, 70},   {9, 1, 120},  {12, 1, 150}, {15, 1, 180},
                          {20, 2, 230}, {25, 2, 280}, {30, 2, 350}, {35, 3, 400}, {40, 3, 450}, {45, 3, 520}};
  for (const auto& g : gifts) EXPECT_EQ(WinningStreakManager::CalculateRewardCount(g[0], g[1]), g[2]) << g[0];
}

TEST_F(StreakTest, AnUnbrokenStreakPaysEveryMilestoneOfEveryGroup) {
  std::vector<std::pair<int, int>> paid;  // (count, gift)
  for (int win = 1; win <= 45; ++win) {
    Streak().Win();
    // The sixth win has already moved the stored group on to {6, 9, 12, 15}, yet its gift of 70
    // must still be offered at this point.
    if (Streak().IsCanCollect()) paid.emplace_back(win, Streak().UIReward());
    if (win == 6) {
      EXPECT_EQ(*User().WinningStreak().WinningStreakGroup(), (Group{6, 9, 12, 15}));
      EXPECT_EQ(Data().WinningStreakGroupIndex(), 1);
    }
  }
  const std::vector<std::pair<int, int>> expected{{2, 30},   {4, 50},   {6, 70},   {9, 120},
                                                  {12, 150}, {15, 180}, {20, 230}, {25, 280},
                                                  {30, 350}, {35, 400}, {40, 450}, {45, 520}};
  EXPECT_EQ(paid, expected);
  EXPECT_EQ(Data().MaxWinningStreakCount(), 45);
}

TEST_F(StreakTest, SnapshotsLagUntilAScreenRefreshesThem) {
  Streak().Win();
  Streak().Win();
  // The stored count is 2 by now; the screen's copy stays at 0 so that a screen can still show the
  // old state first.
  EXPECT_EQ(Streak().UIWinningStreakCount(), 0);
  EXPECT_FALSE(Streak().HasUIWinningStreak());
  Streak().UpdateUIWinningStreakCount();
  Streak().UpdateUIGroup();
  EXPECT_EQ(Streak().UIWinningStreakCount(), 2);
  EXPECT_EQ(Streak().UIGroup(), (Group{0, 2, 4, 6}));
}

TEST_F(StreakTest, ADeclinedLossResetsEverythingButTheBest) {
  // Fourteen wins end inside the second group, so the count, the index and the group all have
  // something to reset.
  for (int i = 0; i < 14; ++i) Streak().Win();
  Streak().Fail();
  EXPECT_EQ(Data().WinningStreakCount(), 0);
  EXPECT_EQ(Data().WinningStreakGroupIndex(), 0);
  EXPECT_EQ(*User().WinningStreak().WinningStreakGroup(), (Group{0, 2, 4, 6}));
  EXPECT_EQ(Data().MaxWinningStreakCount(), 14);
  // Count 0 sits on the group's 0 start, which is never a gift.
  EXPECT_FALSE(Streak().IsCanCollect());
}

TEST_F(StreakTest, AReplayedLevelChangesNothingNotEvenTheReward) {
  Streak().Win();
  Streak().Win();
  ASSERT_EQ(Streak().UIReward(), 30);
  auto& progress = Player().GetLevelData(GameMode::Normal);
  // With level 3 unlocked, level 1 has been passed before, so starting it is a replay.
  progress.unlockLevel = 3;
  progress.currentLevel = 1;
  ASSERT_TRUE(Game().StartGame(GameMode::Normal, 1, 0, false, true));
  ASSERT_FALSE(Game().IsNewLevel());
  Streak().Win();
  EXPECT_EQ(Data().WinningStreakCount(), 2);
  EXPECT_EQ(Streak().UIReward(), 30);
}

TEST_F(StreakTest, FirstStartSetsTheFirstGroupAndADamagedGroupIsRepaired) {
  EXPECT_TRUE(Data().IsInitialize());
  EXPECT_EQ(*User().WinningStreak().WinningStreakGroup(), (Group{0, 2, 4, 6}));
  // One entry in place of four is the damage. The stored count of 5 is also above the best, so the
  // restart has to raise the best to 5 as well.
  User().WinningStreak().SetWinningStreakGroup(Group{3});
  User().WinningStreak().SetWinningStreakCount(5);
  Restart();
  EXPECT_EQ(Data().MaxWinningStreakCount(), 5);
  EXPECT_EQ(Streak().UIGroup(), (Group{0, 2, 4, 6}));
  ASSERT_TRUE(Game().StartGame(GameMode::Normal, 0, 0, false, true));
  Streak().Win();  // 6: the last milestone of the repaired first group
  EXPECT_TRUE(Streak().IsCanCollect());
  EXPECT_EQ(Streak().UIReward(), 70);
}
