// The calendar at 540 x 960, rendered headless, against its golden picture:
// a month with done and open days, one gift collected, one to collect and
// one still closed. Run with LORVANE_UPDATE_GOLDEN=1 to write a new golden
// after a deliberate change of the look.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "calendar_fixture.h"
#include "engine/application.h"
#include "engine/renderer.h"
#include "support/headless_screen.h"

namespace {

class CalendarScreenshotTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    screen = std::make_unique<TestSupport::HeadlessScreen>();
    ASSERT_TRUE(screen->ok());
  }
  void TearDown() override {
    Engine::Scene::Current().Clear();
    screen.reset();
    CalendarTest::TearDown();
  }
  std::unique_ptr<TestSupport::HeadlessScreen> screen;
};

}  // namespace

TEST_F(CalendarScreenshotTest, MatchesTheGolden) {
  SetClock(Local(2026, 3, 20));
  CompleteDays({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17});
  Month().collectInfos[0].state = State::Collected;
  ASSERT_TRUE(Views().ChangeView(ViewType::Home, true, {}));
  Settle();
  Open();
  Settle();
  screen->CompareWithGolden("screens_calendar", "calendar");
}
