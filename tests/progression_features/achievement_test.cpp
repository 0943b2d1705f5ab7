/*
 * Checks the achievement ladders from counting through claiming to the level they feed. Counts
 * enter through the manager's own methods or through the shared gameplay links, land in a record
 * the test holds, and unlock a tier once its target is met. Claiming a tier pays gems, adds 10
 * points and moves the ladder to its next target, while the level rises only on a separate
 * TryLevelUp call. The manager reaches the record through a link, so that link has to be set
 * before Initialize. Initialize also binds the process-wide links, which are reset after use so
 * that nothing leaks into the next test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gameplay/gameplay_links.h"
#include "progression/achievement/achievement_config.h"
#include "progression/achievement/achievement_manager.h"
#include "progression/achievement/achievement_view_data.h"
#include "storage/storage_datas/achievement_data.h"

namespace {

using Lorvane::GiftType;
using Lorvane::Strategy::Achievement::AchievementConfig;
using Lorvane::Strategy::Achievement::AchievementInfo;
using Lorvane::Strategy::Achievement::AchievementLevelInfo;
using Lorvane::Strategy::Achievement::AchievementLevelType;
using Lorvane::Strategy::Achievement::AchievementManager;
using Lorvane::Strategy::Achievement::AchievementType;
using Lorvane::Strategy::Achievement::AchievementViewData;
using Language = GameFramework::Localization::Language;

// Runs the manager against an in-memory record, so a test can check the stored state directly
// after each call.
class AchievementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager gets a pointer to the fixture's own record, so edits made through `data` and
    // through the manager meet in the same object.
    manager.links.achievementData = [this] { return &data; };
    manager.OnAchievementUpdate().Add([this](AchievementType t) { updates.push_back(t); });
    manager.Initialize();
  }
  // Runs while the manager still exists; without it the global links would go on referring to a
  // destroyed manager.
  void TearDown() override { Lorvane::Game::GameplayLinks::Reset(); }

  AchievementInfo& Info(AchievementType type) { return data.AchievementInfos().at(type); }
  // The running total over all levels; it does not go back to zero when the level rises.
  int Points() { return data.AchievementLevelInfo().Current(); }

  // Declared before the manager so that it is destroyed after it, since the manager's link points
  // here.
  Lorvane::Storage::StorageDatas::AchievementData data;
  AchievementManager manager;
  std::vector<AchievementType> updates;
};

TEST_F(AchievementTest, AFreshRecordStartsEveryLadderAtItsFirstTier) {
  // Each pair is the first target and its gems. The leaderboard target 199 stands for rank 800,
  // because a rank counts as 999 minus the rank.
  const std::pair<AchievementType, std::pair<int, int>> first[] = {
      {AchievementType::PassLevelNormal, {5, 50}}, {AchievementType::PassLevelRiddles, {5, 50}},
      {AchievementType::Login, {1, 10}},           {AchievementType::UseEraseProps, {2, 50}},
      {AchievementType::UseTimeProps, {2, 50}},    {AchievementType::WinningStreak, {5, 50}},
      {AchievementType::Leaderboard, {199, 50}},   {AchievementType::Gem, {500, 100}},
      {AchievementType::Avatar, {1, 80}},          {AchievementType::AvatarFrame, {1, 80}},
  };
  // Ten entries in the record match the ten rows above, so a new ladder fails here until it gets a
  // row.
  ASSERT_EQ(data.AchievementInfos().size(), 10u);
  for (const auto& [type, tier] : first) {
    const AchievementInfo& info = Info(type);
    EXPECT_EQ(info.Current(), 0) << ToString(type);
    EXPECT_EQ(info.Target(), tier.first) << ToString(type);
    EXPECT_EQ(info.Reward().at(GiftType::Gem), tier.second) << ToString(type);
    EXPECT_FALSE(info.IsCollected());
  }
  const AchievementLevelInfo& level = data.AchievementLevelInfo();
  EXPECT_EQ(level.Type(), AchievementLevelType::Beginner);
  // The text counts within the current level: points since the previous target over the width of
  // the level, here 0 of 20 - 0.
  EXPECT_EQ(level.ProgressText(), "0/20");
  EXPECT_FALSE(manager.CanCollect());
}

// Walks each ladder by its own counting source and claims every tier.
TEST_F(AchievementTest, EveryLadderPaysItsTiersInOrderAndEndsCollected) {
  struct Case {
    AchievementType type;
    // Brings the count to exactly `target` and no further, so that one short of a tier can be
    // tested before the tier itself.
    std::function<void(AchievementManager&, int target)> reach;
  };
  // The counters that go up by one loop on the current count instead of a fixed number of calls,
  // because a count survives the claim of a tier.
  const Case cases[] = {
      {AchievementType::PassLevelNormal, [](AchievementManager& m, int t) {
         while (m.TryGetInfo(AchievementType::PassLevelNormal)->Current() < t) m.AddPassLevelNormal();
       }},
      {AchievementType::PassLevelRiddles, [](AchievementManager& m, int t) {
         while (m.TryGetInfo(AchievementType::PassLevelRiddles)->Current() < t) m.AddPassLevelTrivia();
       }},
      {AchievementType::Login, [](AchievementManager& m, int t) {
         while (m.TryGetInfo(AchievementType::Login)->Current() < t) m.AddLogin();
       }},
      {AchievementType::UseEraseProps, [](AchievementManager& m, int t) {
         while (m.TryGetInfo(AchievementType::UseEraseProps)->Current() < t) m.AddUseEraseProps();
       }},
      {AchievementType::UseTimeProps, [](AchievementManager& m, int t) {
         while (m.TryGetInfo(AchievementType::UseTimeProps)->Current() < t) m.AddUseTimeProps();
       }},
      {AchievementType::WinningStreak, [](AchievementManager& m, int t) { m.UpdateWinningStreak(t); }},
      {AchievementType::Leaderboard, [](AchievementManager& m, int t) { m.UpdateLeaderboard(999 - t); }},
      {AchievementType::Gem, [](AchievementManager& m, int t) {
         // Adds only the difference: from 500 towards 1000 the first call adds 499 and the second
         // adds 1.
         m.AddGem(t - m.TryGetInfo(AchievementType::Gem)->Current());
       }},
      {AchievementType::Avatar, [](AchievementManager& m, int t) {
         while (m.TryGetInfo(AchievementType::Avatar)->Current() < t) m.AddAvatar();
       }},
      {AchievementType::AvatarFrame, [](AchievementManager& m, int t) {
         while (m.TryGetInfo(AchievementType::AvatarFrame)->Current() < t) m.AddAvatarFrame();
       }},
  };
  // Runs on across the ladders, since they all pay into the same point total.
  int claims = 0;
  for (const auto& c : cases) {
    const auto& tiers = AchievementConfig::infoConfigs().at(c.type);
    // Starts at entry 1, which is the tier a fresh ladder already shows as its target.
    for (std::size_t tier = 1; tier < tiers.size(); ++tier) {
      const auto [target, gems] = tiers[tier];
      ASSERT_EQ(Info(c.type).Target(), target) << ToString(c.type) << " tier " << tier;
      // For a target of 1 this asks for 0, so nothing is counted and the claim must still be
      // refused.
      c.reach(manager, target - 1);
      EXPECT_FALSE(manager.TryComplete(c.type)) << ToString(c.type) << " one short of " << target;
      c.reach(manager, target);
      EXPECT_TRUE(manager.CanCollect());
      std::map<GiftType, int> reward;
      ASSERT_TRUE(manager.TryComplete(c.type, &reward)) << ToString(c.type) << " at " << target;
      EXPECT_EQ(reward, (std::map<GiftType, int>{{GiftType::Gem, gems}}));
      EXPECT_EQ(Points(), 10 * ++claims);
      // Level up after each claim: points stop at the target of an Immortal star, so from 500
      // points on a pending level-up would swallow the next 10 and break the sum above.
      while (manager.TryLevelUp()) {
      }
    }
    const AchievementInfo& last = Info(c.type);
    EXPECT_TRUE(last.IsCollected()) << ToString(c.type);
    // The last claim leaves the count at the top target instead of clearing it.
    EXPECT_EQ(last.Current(), AchievementConfig::GetMaxTarget(c.type));
    // A finished ladder pays and scores nothing more.
    EXPECT_FALSE(manager.TryComplete(c.type));
    EXPECT_EQ(Points(), 10 * claims);
    EXPECT_EQ(AchievementViewData::BuildItem(last).button, AchievementViewData::ItemButton::Done);
    // -1 is below any progress share, which puts finished ladders at the end of the screen.
    EXPECT_FLOAT_EQ(AchievementViewData::OrderValue(last), -1.0f);
  }
  EXPECT_FALSE(manager.CanCollect());
}

// The claim swaps in the next tier but keeps the count, so the ladder stands at 1 of 2 and needs
// one more login.
TEST_F(AchievementTest, ClaimingTheFirstLoginOpensTheSecondDay) {
  manager.AddLogin();
  std::map<GiftType, int> reward;
  ASSERT_TRUE(manager.TryComplete(AchievementType::Login, &reward));
  EXPECT_EQ(reward.at(GiftType::Gem), 10);
  EXPECT_EQ(Points(), 10);
  EXPECT_EQ(Info(AchievementType::Login).Target(), 2);
  EXPECT_EQ(Info(AchievementType::Login).Current(), 1);
  EXPECT_EQ(Info(AchievementType::Login).Reward().at(GiftType::Gem), 20);
  EXPECT_FALSE(Info(AchievementType::Login).IsCollected());
}

// 600 gems cover the 500 tier but not the 1000 one, so the second claim is refused and the count
// stays at 600.
TEST_F(AchievementTest, CountsCarryOverSoSeveralTiersCanBeClaimedInARow) {
  manager.AddGem(600);
  manager.AddGem(-400);  // spending never counts
  EXPECT_EQ(Info(AchievementType::Gem).Current(), 600);
  ASSERT_TRUE(manager.TryComplete(AchievementType::Gem));
  EXPECT_EQ(Info(AchievementType::Gem).Target(), 1000);
  EXPECT_EQ(Info(AchievementType::Gem).Current(), 600);
  EXPECT_FALSE(manager.TryComplete(AchievementType::Gem));

  // 250 passes overshoot the ladder on purpose; the count stops at 200.
  for (int i = 0; i < 250; ++i) manager.AddPassLevelNormal();
  EXPECT_EQ(Info(AchievementType::PassLevelNormal).Current(), 200);
  int claimed = 0;
  while (manager.TryComplete(AchievementType::PassLevelNormal)) ++claimed;
  // The loop ends because a finished ladder refuses the eighth claim.
  EXPECT_EQ(claimed, 7);
}

// Rank 850 counts as 999 - 850 = 149, short of 199, while rank 700 gives 299 and completes the
// tier. Rank 900 would give 99, which is lower, so the stored 299 stays.
TEST_F(AchievementTest, TheLeaderboardCountsTheBestRankOnly) {
  manager.UpdateLeaderboard(850);
  EXPECT_EQ(Info(AchievementType::Leaderboard).Current(), 149);
  EXPECT_FALSE(Info(AchievementType::Leaderboard).IsCompleted());
  manager.UpdateLeaderboard(700);
  EXPECT_EQ(Info(AchievementType::Leaderboard).Current(), 299);
  EXPECT_TRUE(Info(AchievementType::Leaderboard).IsCompleted());
  manager.UpdateLeaderboard(900);
  EXPECT_EQ(Info(AchievementType::Leaderboard).Current(), 299);

  // The view turns counts back into ranks: 999 - 299 = 700 reached, and 999 - 199 = 800 needed.
  const auto item = AchievementViewData::BuildItem(Info(AchievementType::Leaderboard));
  EXPECT_EQ(item.messageCount, 800);  // the rank to reach
  EXPECT_EQ(item.progressText, "700(800)");
  EXPECT_EQ(item.button, AchievementViewData::ItemButton::Claim);
}

TEST_F(AchievementTest, TheLevelTableAndImmortalStars) {
  // Cumulative targets of the ladder, then one Immortal star per 100 points.
  const std::tuple<AchievementLevelType, int, int> ladder[] = {
      {AchievementLevelType::Beginner, 0, 20},  {AchievementLevelType::Trainee, 0, 50},
      {AchievementLevelType::Amateur, 0, 100},  {AchievementLevelType::Expert, 0, 200},
      {AchievementLevelType::Master, 0, 300},   {AchievementLevelType::Legend, 0, 400},
      {AchievementLevelType::Immortal, 0, 500}, {AchievementLevelType::Immortal, 1, 600},
      {AchievementLevelType::Immortal, 2, 700},
  };
  AchievementLevelInfo level = AchievementConfig::GetInitLevel();
  // Each level begins where the one before it ended, so the last target is the next expected
  // Previous.
  int previous = 0;
  for (const auto& [type, star, target] : ladder) {
    EXPECT_EQ(level.Type(), type);
    EXPECT_EQ(level.Star(), star);
    EXPECT_EQ(level.Previous(), previous);
    EXPECT_EQ(level.Target(), target);
    previous = target;
    // Fills the level to its target before asking for the next, as a level-up in play requires.
    level.SetCurrent(target);
    level = AchievementConfig::GetNextLevel(level);
  }
}

// The first claim brings 10 of 20 points, which is not enough; the second reaches 20 and allows
// exactly one level-up. Trainee then spans 20 to 50, so its text starts at 0 of 30.
TEST_F(AchievementTest, ClaimsRaiseTheLevelAtMostOnceEach) {
  for (int i = 0; i < 3; ++i) manager.AddLogin();
  ASSERT_TRUE(manager.TryComplete(AchievementType::Login));
  EXPECT_FALSE(manager.TryLevelUp());
  ASSERT_TRUE(manager.TryComplete(AchievementType::Login));
  EXPECT_TRUE(manager.TryLevelUp());
  EXPECT_FALSE(manager.TryLevelUp());
  const AchievementLevelInfo& level = data.AchievementLevelInfo();
  EXPECT_EQ(level.Type(), AchievementLevelType::Trainee);
  EXPECT_EQ(level.Previous(), 20);
  EXPECT_EQ(level.Target(), 50);
  EXPECT_EQ(level.ProgressText(), "0/30");
}

TEST_F(AchievementTest, ImmortalPointsStopAtTheStarUntilTheLevelUp) {
  // Star 0, previous target 400, 495 points, target 500: five points short of the next star.
  data.SetAchievementLevelInfo(AchievementLevelInfo(AchievementLevelType::Immortal, 0, 400, 495, 500));
  // 495 + 10 would be 505, but the total is cut at 500 and the extra 5 are not kept for the next
  // star.
  AchievementManager::AddPoint(data.AchievementLevelInfo(), 10);
  EXPECT_EQ(Points(), 500);
  AchievementManager::AddPoint(data.AchievementLevelInfo(), 10);
  EXPECT_EQ(Points(), 500);
  ASSERT_TRUE(manager.TryLevelUp());
  EXPECT_EQ(data.AchievementLevelInfo().Star(), 1);
  EXPECT_EQ(data.AchievementLevelInfo().Target(), 600);
}

TEST_F(AchievementTest, OutsideEnglishTheRiddleLadderShowsOnceCounted) {
  // Asks the manager for a new list on each call, so the last check sees the count added in
  // between.
  auto has = [this](Language language) {
    for (const auto* info : manager.GetAchievementInfos(language))
      if (info->Type() == AchievementType::PassLevelRiddles) return true;
    return false;
  };
  EXPECT_TRUE(has(Language::English));
  EXPECT_FALSE(has(Language::Arabic));
  // Nine of the ten ladders: only the riddle one is held back while its count is zero.
  EXPECT_EQ(manager.GetAchievementInfos(Language::Arabic).size(), 9u);
  manager.AddPassLevelTrivia();
  EXPECT_TRUE(has(Language::Arabic));
}

TEST_F(AchievementTest, AMissingEntryIsSkippedNotCounted) {
  data.AchievementInfos().erase(AchievementType::Login);
  // Drops whatever was announced earlier, so the empty check below speaks for this login alone.
  updates.clear();
  manager.AddLogin();
  EXPECT_TRUE(updates.empty());
  EXPECT_TRUE(data.StartedAchiements().empty());
  EXPECT_FALSE(manager.TryComplete(AchievementType::Login));
  // The next start fills it in again.
  manager.Initialize();
  // Initialize adds the missing entry back at its first tier, whose target is 1.
  EXPECT_EQ(Info(AchievementType::Login).Target(), 1);
}

// Updates are logged once per count, repeats included, while the started list takes a type only at
// its first count and keeps that order.
TEST_F(AchievementTest, CountingIsAnnouncedAndStartedOnce) {
  manager.AddUseTimeProps();
  manager.AddUseTimeProps();
  manager.AddUseEraseProps();
  EXPECT_EQ(updates, (std::vector<AchievementType>{AchievementType::UseTimeProps, AchievementType::UseTimeProps,
                                                    AchievementType::UseEraseProps}));
  EXPECT_EQ(data.StartedAchiements(),
            (std::vector<AchievementType>{AchievementType::UseTimeProps, AchievementType::UseEraseProps}));
}

TEST_F(AchievementTest, GameplayGemGainsReachTheGemLadder) {
  auto& links = Lorvane::Game::GameplayLinks::Current();
  // Shows that Initialize bound the link, and stops the test before an unbound one is called.
  ASSERT_TRUE(links.achievementAddGem);
  links.achievementAddGem(120);
  links.achievementPassLevelNormal();
  links.achievementUpdateWinningStreak(7);
  EXPECT_EQ(Info(AchievementType::Gem).Current(), 120);
  EXPECT_EQ(Info(AchievementType::PassLevelNormal).Current(), 1);
  EXPECT_EQ(Info(AchievementType::WinningStreak).Current(), 7);
}

// The gem cache is credited at start-up, before the achievements bind their
// link; those gems must still reach the gem ladder, once.
TEST(AchievementStartUpTest, GemsCreditedBeforeTheLinkIsBoundAreCountedOnce) {
  // This test has no fixture, so it clears the links itself to begin with none bound.
  Lorvane::Game::GameplayLinks::Reset();
  auto& links = Lorvane::Game::GameplayLinks::Current();
  // Called before any manager exists: the amounts have to be held, and 30 + 45 = 75 arrives when
  // Initialize binds the link.
  links.AchievementAddGem(30);
  links.AchievementAddGem(45);
  Lorvane::Storage::StorageDatas::AchievementData data;
  AchievementManager manager;
  manager.links.achievementData = [&data] { return &data; };
  manager.Initialize();
  EXPECT_EQ(data.AchievementInfos().at(AchievementType::Gem).Current(), 75);
  links.AchievementAddGem(5);
  manager.Initialize();  // binding again counts nothing twice
  // 75 held plus 5 sent straight through; adding the held 75 again would show 155.
  EXPECT_EQ(data.AchievementInfos().at(AchievementType::Gem).Current(), 80);
  // The bound links refer to the local manager, so they are cleared before it goes out of scope.
  Lorvane::Game::GameplayLinks::Reset();
}

// Expected order: the claimable item, then partly counted ladders by progress, with the finished
// one last.
TEST_F(AchievementTest, TheScreenListsClaimableFirstAndFinishedLast) {
  manager.AddLogin();             // claimable
  manager.AddPassLevelNormal();   // 1/5
  // A login before each claim keeps the count ahead of the tier being claimed, so seven rounds
  // empty the ladder.
  for (int i = 0; i < 7; ++i) {   // Login ladder finished
    manager.AddLogin();
    manager.TryComplete(AchievementType::Login);
  }
  manager.AddUseTimeProps();
  manager.AddUseTimeProps();      // claimable
  const auto items = AchievementViewData::BuildItems(manager, Language::English);
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items.front().type, AchievementType::UseTimeProps);
  EXPECT_EQ(items.front().button, AchievementViewData::ItemButton::Claim);
  EXPECT_EQ(items.back().type, AchievementType::Login);
  EXPECT_EQ(items.back().button, AchievementViewData::ItemButton::Done);
  EXPECT_EQ(items.front().name, "AchievementItem UseTimeProps");
  // Position 2 lies behind the claimable item and the pass ladder at 1/5, whose share is also 0.2,
  // so an equal value goes after the one already there.
  EXPECT_EQ(AchievementViewData::InsertIndex(items, 0.2f), 2);
  EXPECT_EQ(AchievementManager::GetMessageKey(AchievementType::UseEraseProps),
            "The \"Erase\" prop was used {count} times in total");
  // A value outside the named levels gives an empty key.
  EXPECT_EQ(AchievementManager::GetLevelNameKey(static_cast<AchievementLevelType>(9)), "");
}

}  // namespace
