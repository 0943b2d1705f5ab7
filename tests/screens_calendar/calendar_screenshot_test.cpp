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
#include "support/image_compare.h"

namespace {

const std::filesystem::path kGolden =
    std::filesystem::path(LORVANE_SOURCE_DIR) / "tests/screens_calendar/golden/calendar.png";

class CalendarScreenshotTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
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
    CalendarTest::TearDown();
  }
  std::unique_ptr<Engine::Application> app;
  std::unique_ptr<Engine::Renderer> renderer;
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
  app->Step(1.0f / 60.0f);
  const auto shot = std::filesystem::path(LORVANE_BINARY_DIR) / "screens_calendar_calendar.png";
  ASSERT_TRUE(renderer->SaveScreenshot(shot.string()));
  if (std::getenv("LORVANE_UPDATE_GOLDEN")) {
    std::filesystem::create_directories(kGolden.parent_path());
    std::filesystem::copy_file(shot, kGolden, std::filesystem::copy_options::overwrite_existing);
  }
  ASSERT_TRUE(std::filesystem::exists(kGolden)) << "no golden at " << kGolden << " (run with LORVANE_UPDATE_GOLDEN=1)";
  EXPECT_LT(TestSupport::DifferentShare(shot, kGolden, 24), 0.003) << "compare " << shot << " with " << kGolden;
}
