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
#include "support/headless_screen.h"

namespace {


class LanguageScreenshotTest : public LanguageScreenTest {
 protected:
  void SetUp() override {
    LanguageScreenTest::SetUp();
    screen = std::make_unique<TestSupport::HeadlessScreen>();
    ASSERT_TRUE(screen->ok());
  }
  void TearDown() override {
    Engine::Scene::Current().Clear();
    screen.reset();
    LanguageScreenTest::TearDown();
  }
  void Compare(const std::string& name) { screen->CompareWithGolden("screens_language", name, 0.003); }
  std::unique_ptr<TestSupport::HeadlessScreen> screen;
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
