// Golden pictures of the leaderboard and prize screens at 540 x 960,
// rendered headless. Written next to the test binary as
// screens_leaderboard_*.png; run with LORVANE_UPDATE_GOLDEN=1 to write new
// goldens after a change that is meant.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/application.h"
#include "engine/renderer.h"
#include "leaderboard_fixture.h"
#include "support/headless_screen.h"

namespace {
}

class LeaderboardScreenshotTest : public LeaderboardScreenTest {
 protected:
  void SetUp() override {
    LeaderboardScreenTest::SetUp();
    screen = std::make_unique<TestSupport::HeadlessScreen>();
    ASSERT_TRUE(screen->ok());
  }
  void TearDown() override {
    Engine::Scene::Current().Clear();
    screen.reset();
    LeaderboardScreenTest::TearDown();
  }
  void Shot(const std::string& name) { screen->CompareWithGolden("screens_leaderboard", name, 0.003); }
  std::unique_ptr<TestSupport::HeadlessScreen> screen;
};

TEST_F(LeaderboardScreenshotTest, WeeklyBoard) {
  // The first clock tick turns the week (nothing was stored), so the board starts after it.
  Strategy().SetStrategyTime(Engine::Clock::Now());
  PutPlayerAt(42);
  Open<Lorvane::Screens::LeaderboardViewController>(ViewType::Leaderboard);
  Settle();
  Shot("weekly");
}

TEST_F(LeaderboardScreenshotTest, Prize) {
  Leaderboard().Data().SetPreviousWeekRank(2);
  Open<Lorvane::Screens::LeaderboardRewardViewController>(ViewType::LeaderboardReward);
  Settle();
  Shot("prize");
}

TEST_F(LeaderboardScreenshotTest, ServiceBoard) {
  Leaderboard().Authenticate();
  ASSERT_TRUE(RunUntil([this] { return Leaderboard().IsAuthenticated(); }));
  Leaderboard().AddLevelPassed();
  RunUntil([] { return false; });  // the report lands
  auto* view = Open<Lorvane::Screens::LeaderboardViewController>(ViewType::Leaderboard);
  Tap(view->tabButtons[1]);
  ASSERT_TRUE(RunUntil([view] { return view->leaderboardPanel->IsLoaded() && !view->IsLoadingShown(); }));
  ASSERT_EQ(view->leaderboardPanel->ItemInfos().size(), 1u);
  EXPECT_FALSE(view->emptyArea->activeSelf());
  Settle();
  Shot("service");
}
