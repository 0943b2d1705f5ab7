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
#include "support/headless_screen.h"

namespace {


class FeatureScreenshotTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    if (HasFatalFailure()) return;
    screen = std::make_unique<TestSupport::HeadlessScreen>();
    ASSERT_TRUE(screen->ok());
  }
  void TearDown() override {
    Engine::Scene::Current().Clear();
    screen.reset();
    FeatureTest::TearDown();
  }
  void Compare(const std::string& name) { screen->CompareWithGolden("screens_achievement", name, 0.003); }
  std::unique_ptr<TestSupport::HeadlessScreen> screen;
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
