// Golden pictures of the profile, the avatar selection and the name dialog
// at 540 x 960, rendered headless. LORVANE_UPDATE_GOLDEN=1 writes new ones
// after a deliberate change of the look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/application.h"
#include "engine/renderer.h"
#include "profile_fixture.h"
#include "support/image_compare.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(LORVANE_SOURCE_DIR) / "tests/screens_profile/golden";

class ProfileScreenshotTest : public ProfileScreenTest {
 protected:
  void SetUp() override {
    ProfileScreenTest::SetUp();
    Engine::ApplicationOptions options;
    options.headless = true;
    options.windowWidth = 540;
    options.windowHeight = 960;
    app = std::make_unique<Engine::Application>(options);
    ASSERT_TRUE(app->Open());
    renderer = std::make_unique<Engine::Renderer>(*app);
    ASSERT_TRUE(Views().EnterView(ViewType::Home, true));
    Settle();
  }
  void TearDown() override {
    Engine::Scene::Current().Clear();
    renderer.reset();
    app.reset();
    ProfileScreenTest::TearDown();
  }
  void Compare(const std::string& name) {
    app->Step(1.0f / 60.0f);
    const auto shot = std::filesystem::path(LORVANE_BINARY_DIR) / ("screens_profile_" + name + ".png");
    ASSERT_TRUE(renderer->SaveScreenshot(shot.string())) << shot;
    const auto golden = kGoldenDir / (name + ".png");
    if (std::getenv("LORVANE_UPDATE_GOLDEN")) {
      std::filesystem::create_directories(kGoldenDir);
      std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << "no golden image at " << golden << " (run with LORVANE_UPDATE_GOLDEN=1)";
    EXPECT_LT(TestSupport::DifferentShare(shot, golden, 24), 0.002) << "compare " << shot << " with " << golden;
  }
  std::unique_ptr<Engine::Application> app;
  std::unique_ptr<Engine::Renderer> renderer;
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
