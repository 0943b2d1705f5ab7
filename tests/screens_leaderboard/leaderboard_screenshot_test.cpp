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
#include "support/image_compare.h"

namespace {
const std::filesystem::path kGoldenDir = std::filesystem::path(LORVANE_SOURCE_DIR) / "tests/screens_leaderboard/golden";
}

class LeaderboardScreenshotTest : public LeaderboardScreenTest {
 protected:
  void SetUp() override {
    LeaderboardScreenTest::SetUp();
    Engine::ApplicationOptions options;
    options.headless = true;
    options.windowWidth = 540;
    options.windowHeight = 960;
    app = std::make_unique<Engine::Application>(options);
    ASSERT_TRUE(app->Open());
    renderer = std::make_unique<Engine::Renderer>(*app);
  }
  void TearDown() override {
    Engine::Scene::Current().Clear();
    renderer.reset();
    app.reset();
    LeaderboardScreenTest::TearDown();
  }
  void Shot(const std::string& name) {
    app->Step(1.0f / 60.0f);
    const auto shot = std::filesystem::path(LORVANE_BINARY_DIR) / ("screens_leaderboard_" + name + ".png");
    ASSERT_TRUE(renderer->SaveScreenshot(shot.string())) << shot;
    const auto golden = kGoldenDir / (name + ".png");
    if (std::getenv("LORVANE_UPDATE_GOLDEN")) {
      std::filesystem::create_directories(kGoldenDir);
      std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << "no golden image at " << golden << " (run with LORVANE_UPDATE_GOLDEN=1)";
    EXPECT_LT(TestSupport::DifferentShare(shot, golden, 24), 0.003) << "compare " << shot << " with " << golden;
  }
  std::unique_ptr<Engine::Application> app;
  std::unique_ptr<Engine::Renderer> renderer;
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
