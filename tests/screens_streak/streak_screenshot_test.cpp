// Golden pictures at 540 x 960 of the win screen with the streak widget (a
// milestone just collected, and the score pop-up open) and of the rating
// tip view. Run with LORVANE_UPDATE_GOLDEN=1 to write new goldens after a
// change that is meant to change the pictures, then look at them; the
// pictures of every run are written next to the test binary as
// screens_streak_*.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/application.h"
#include "engine/renderer.h"
#include "screens/result/result_rating_widget.h"
#include "screens/result/win_view_controller.h"
#include "screens/streak/rating_widget.h"
#include "streak_fixture.h"
#include "support/image_compare.h"

namespace {
const std::filesystem::path kGoldenDir = std::filesystem::path(LORVANE_SOURCE_DIR) / "tests/screens_streak/golden";
}

class StreakScreenshotTest : public StreakScreenTest {
 protected:
  void SetUp() override {
    StreakScreenTest::SetUp();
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
    StreakScreenTest::TearDown();
  }
  void Compare(const std::string& name) {
    app->Step(1.0f / 60.0f);
    const auto shot = std::filesystem::path(LORVANE_BINARY_DIR) / ("screens_streak_" + name + ".png");
    ASSERT_TRUE(renderer->SaveScreenshot(shot.string())) << shot;
    const auto golden = kGoldenDir / (name + ".png");
    if (std::getenv("LORVANE_UPDATE_GOLDEN")) {
      std::filesystem::create_directories(kGoldenDir);
      std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << "no golden at " << golden << " (run with LORVANE_UPDATE_GOLDEN=1)";
    // Slack for glyph rasterising that moves by a pixel between library builds.
    EXPECT_LT(TestSupport::DifferentShare(shot, golden, 24), 0.004) << "compare " << shot << " with " << golden;
  }
  Lorvane::Screens::WinViewController* WinAtTwo() {
    auto& data = Streak().WinningStreakData();
    data.SetWinningStreakCount(1);
    Streak().UpdateUIWinningStreakCount();
    AddNormalLevels(2);
    Play(GameMode::Normal);
    Streak().Win();
    auto* win = Open<Lorvane::Screens::WinViewController>(ViewType::Win);
    Reveal();
    return win;
  }
  std::unique_ptr<Engine::Application> app;
  std::unique_ptr<Engine::Renderer> renderer;
};

TEST_F(StreakScreenshotTest, WinWithStreakAndPopup) {
  auto* win = WinAtTwo();
  ASSERT_NE(win, nullptr);
  Compare("win_streak");
  auto* rating = win->ratingWidget->Widget();
  ASSERT_NE(rating, nullptr);
  rating->scoreButton->OnClick().Invoke();
  Settle();
  Compare("win_rating_popup");
}

TEST_F(StreakScreenshotTest, RatingTip) {
  auto* win = WinAtTwo();
  ASSERT_NE(win, nullptr);
  win->ratingWidget->Widget()->tipButton->OnClick().Invoke();
  Settle();
  ASSERT_EQ(Top(), ViewType::RatingTip);
  Compare("rating_tip");
}
