// Pictures of the language dialog at 540 x 960, rendered headless and
// compared with the goldens in golden/: English (left to right), and Arabic,
// where the rows, the marker and the close button are mirrored. Run with
// LORVANE_UPDATE_GOLDEN=1 to write new goldens after a change that is meant
// to change the pictures, then look at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/application.h"
#include "engine/renderer.h"
#include "language_fixture.h"
#include "support/image_compare.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(LORVANE_SOURCE_DIR) / "tests/screens_language/golden";

class LanguageScreenshotTest : public LanguageScreenTest {
 protected:
  void SetUp() override {
    LanguageScreenTest::SetUp();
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
    LanguageScreenTest::TearDown();
  }
  void Compare(const std::string& name) {
    app->Step(1.0f / 60.0f);
    const auto shot = std::filesystem::path(LORVANE_BINARY_DIR) / ("screens_language_" + name);
    ASSERT_TRUE(renderer->SaveScreenshot(shot.string())) << shot;
    const auto golden = kGoldenDir / name;
    if (std::getenv("LORVANE_UPDATE_GOLDEN")) {
      std::filesystem::create_directories(kGoldenDir);
      std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << "no golden image at " << golden
                                                 << " (run with LORVANE_UPDATE_GOLDEN=1)";
    // Slack for glyph rasterising that moves by a pixel between library
    // builds; an unmirrored row or a lost flag is far more than this.
    EXPECT_LT(TestSupport::DifferentShare(shot, golden, 24), 0.003) << "compare " << shot << " with " << golden;
  }
  std::unique_ptr<Engine::Application> app;
  std::unique_ptr<Engine::Renderer> renderer;
};

}  // namespace

TEST_F(LanguageScreenshotTest, English) {
  Localization().SetCurrentLanguage(Language::German);
  ASSERT_NE(Open(), nullptr);
  Compare("english.png");
}

TEST_F(LanguageScreenshotTest, ArabicIsMirrored) {
  Load(Language::Arabic);
  Localization().SetCurrentLanguage(Language::Arabic);
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  // A row on its way: the spinner turns where the ring was.
  view->OnClickLanguage(Language::Thai);
  Frames(50);
  // The choice stays Arabic until Thai's levels arrive.
  ASSERT_EQ(Localization().CurrentLanguage(), Language::Arabic);
  Compare("arabic.png");
}
