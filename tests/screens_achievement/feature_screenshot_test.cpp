// Golden pictures of the achievement screen and the daily reward pop-up at
// 540 x 960, rendered headless (written next to the test binary as
// screens_achievement_*.png). Run with LORVANE_UPDATE_GOLDEN=1 to write new
// goldens after a change meant to change the pictures, then look at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/application.h"
#include "engine/font_library.h"
#include "engine/renderer.h"
#include "feature_fixture.h"
#include "screens/achievement/achievement_view_controller.h"
#include "screens/daily_reward/daily_reward_view_controller.h"
#include "storage/storage_datas/daily_reward_data.h"
#include "support/image_compare.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(LORVANE_SOURCE_DIR) / "tests/screens_achievement/golden";

class FeatureScreenshotTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    if (HasFatalFailure()) return;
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
    FeatureTest::TearDown();
  }
  void Compare(const std::string& name) {
    app->Step(1.0f / 60.0f);
    const auto shot = std::filesystem::path(LORVANE_BINARY_DIR) / ("screens_achievement_" + name + ".png");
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

TEST_F(FeatureScreenshotTest, Achievement) {
  Achievement().AddLogin();
  Achievement().AddGem(1200);
  for (int i = 0; i < 3; ++i) Achievement().AddPassLevelNormal();
  Achievement().UpdateWinningStreak(5);
  ASSERT_TRUE(Achievement().TryComplete(AchievementType::WinningStreak));
  Open<Lorvane::Screens::AchievementViewController>(ViewType::Achievement);
  Settle();
  Compare("achievement");
}

TEST_F(FeatureScreenshotTest, DailyReward) {
  auto& data = *DailyReward().DailyRewardData();
  data.SetRewardDay(2);
  data.CollectMap()[1] = CollectState::Collected;
  data.CollectMap()[2] = CollectState::Collected;
  data.CollectMap()[3] = CollectState::CanCollect;
  data.SetRewardDay(3);
  ASSERT_TRUE(Views().EnterView(ViewType::DailyReward));
  Wait(3.5f);
  Settle();
  Compare("daily_reward");
}

}  // namespace

namespace {

TEST_F(FeatureScreenshotTest, AchievementLevelUp) {
  Achievement().AddLogin();
  Achievement().AddGem(600);
  ASSERT_TRUE(Achievement().TryComplete(AchievementType::Gem));
  auto* view = Open<Lorvane::Screens::AchievementViewController>(ViewType::Achievement);
  ASSERT_NE(view, nullptr);
  Settle();
  Tap(view->FindItem(AchievementType::Login)->claimButton);
  Wait(3.4f);  // the banner is up and the new badge shown
  Compare("achievement_level_up");
}

}  // namespace
