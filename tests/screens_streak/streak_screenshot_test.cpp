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
#include "support/headless_screen.h"

namespace {
}

class StreakScreenshotTest : public StreakScreenTest {
 protected:
  void SetUp() override {
    StreakScreenTest::SetUp();
    screen = std::make_unique<TestSupport::HeadlessScreen>();
    ASSERT_TRUE(screen->ok());
  }
  void TearDown() override {
    Engine::Scene::Current().Clear();
    screen.reset();
    StreakScreenTest::TearDown();
  }
  void Compare(const std::string& name) { screen->CompareWithGolden("screens_streak", name, 0.004); }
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
  std::unique_ptr<TestSupport::HeadlessScreen> screen;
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
