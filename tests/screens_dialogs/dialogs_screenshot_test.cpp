// Pictures of the five dialogs at 540 x 960, rendered headless and compared
// with the goldens in tests/screens_dialogs/golden (run with
// LORVANE_UPDATE_GOLDEN=1 to rewrite them after a deliberate change).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dialog_fixture.h"
#include "engine/application.h"
#include "engine/renderer.h"
#include "screens/dialogs/settings_view_controller.h"
#include "support/image_compare.h"

class DialogScreenshotTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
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
    DialogTest::TearDown();
  }
  void Compare(const std::string& name) {
    Settle();
    app->Step(1.0f / 60.0f);
    const auto shot = std::filesystem::path(LORVANE_BINARY_DIR) / ("screens_dialogs_" + name + ".png");
    ASSERT_TRUE(renderer->SaveScreenshot(shot.string())) << shot;
    const auto golden = std::filesystem::path(LORVANE_SOURCE_DIR) / "tests/screens_dialogs/golden" / (name + ".png");
    if (std::getenv("LORVANE_UPDATE_GOLDEN")) {
      std::filesystem::create_directories(golden.parent_path());
      std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << "no golden " << golden << " (run with LORVANE_UPDATE_GOLDEN=1)";
    EXPECT_LT(TestSupport::DifferentShare(shot, golden, 24), 0.003) << "compare " << shot << " with " << golden;
  }
  std::unique_ptr<Engine::Application> app;
  std::unique_ptr<Engine::Renderer> renderer;
};

TEST_F(DialogScreenshotTest, EachDialog) {
  Views().EnterView(ViewType::Settings, false, {});
  audio->SetSoundEnable(false);
  Compare("settings");
  Views().TryQuitView(true);
  Views().EnterView(ViewType::Pause, false, {});
  Compare("pause");
  Views().TryQuitView(true);
  Views().EnterView(ViewType::Quit, false, {});
  Compare("quit");
  Views().TryQuitView(true);
  Views().EnterView(ViewType::Shop, false, {});
  Compare("shop");
  Views().TryQuitView(true);
  Views().EnterView(ViewType::FreeDiamonds, false, {});
  Compare("free_diamonds");
}
