// Golden pictures of the profile, the avatar selection and the name dialog
// at 540 x 960, rendered headless. LORVANE_UPDATE_GOLDEN=1 writes new ones
// after a deliberate change of the look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/application.h"
#include "engine/renderer.h"
#include "profile_fixture.h"
#include "support/headless_screen.h"

namespace {


class ProfileScreenshotTest : public ProfileScreenTest {
 protected:
  void SetUp() override {
    ProfileScreenTest::SetUp();
    screen = std::make_unique<TestSupport::HeadlessScreen>();
    ASSERT_TRUE(screen->ok());
    ASSERT_TRUE(Views().EnterView(ViewType::Home, true));
    Settle();
  }
  void TearDown() override {
    Engine::Scene::Current().Clear();
    screen.reset();
    ProfileScreenTest::TearDown();
  }
  void Compare(const std::string& name) { screen->CompareWithGolden("screens_profile", name, 0.002); }
  std::unique_ptr<TestSupport::HeadlessScreen> screen;
};

TEST_F(ProfileScreenshotTest, Profile) {
  Player().GetLevelData(GameMode::Normal).unlockLevel = 12;
  Player().SetGemBalance(1250);
  Open<ProfileView>(ViewType::Profile);
  Settle();
  Compare("profile");
}

TEST_F(ProfileScreenshotTest, AvatarSelection) {
  Player().SetGemBalance(1250);
  Profile().Unlock(AvatarType::Type4);
  Profile().SetAvatarType(AvatarType::Type4);
  auto* view = Open<Selection>(ViewType::AvatarSelection);
  Settle();
  ASSERT_NE(view, nullptr);
  Tap(view->avatarArea->Item(AvatarType::Type7)->button);
  Settle();
  Compare("avatar_selection");
  Tap(view->tabButtons[1]->node().GetComponent<Lorvane::UI::ButtonController>());
  Tap(view->frameArea->Item(AvatarFrameType::Type6)->button);
  Settle();
  Compare("frame_selection");
}

TEST_F(ProfileScreenshotTest, EnterNewName) {
  auto* dialog = OpenNameDialog();
  ASSERT_NE(dialog, nullptr);
  Type("\u0645\u0631\u064a\u0645 ");
  Press(Engine::Key::Return);
  Settle();
  Compare("enter_new_name_error");
  for (int i = 0; i < 5; ++i) Press(Engine::Key::Backspace);
  // A dead key waiting for its letter: shown muted, not yet typed.
  Type("Zo");
  Compose("\u00eb");
  Settle();
  Compare("enter_new_name_composing");
}

}  // namespace
