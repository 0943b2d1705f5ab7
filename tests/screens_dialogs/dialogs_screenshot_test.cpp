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
#include "support/headless_screen.h"

class DialogScreenshotTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    screen = std::make_unique<TestSupport::HeadlessScreen>();
    ASSERT_TRUE(screen->ok());
  }
  void TearDown() override {
    // The scene is emptied while the headless screen still exists; the base class clears it again,
    // which then finds nothing left from the dialogs.
    Engine::Scene::Current().Clear();
    screen.reset();
    DialogTest::TearDown();
  }
  void Compare(const std::string& name) {
    // Lets the show animation end, so the picture does not depend on how far it had got.
    Settle();
    screen->CompareWithGolden("screens_dialogs", name, 0.003);
  }
  std::unique_ptr<TestSupport::HeadlessScreen> screen;
};

TEST_F(DialogScreenshotTest, EachDialog) {
  Views().EnterView(ViewType::Settings, false, {});
  // One switch is turned off so that the golden shows the overlay of an off switch beside switches
  // that are on.
  audio->SetSoundEnable(false);
  Compare("settings");
  // No Settle is needed between closing and opening, because the one inside Compare covers both.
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
