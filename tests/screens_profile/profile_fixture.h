#pragma once
// The profile screens in a whole interface (the result screens' fixture:
// layers, the real view system with the real templates, a registry on the
// in-memory store), plus the profile's picture cache in a folder of its own
// and keyboard helpers that feed the window's text input frame by frame.
#include <filesystem>
#include <string>

#include "engine/input.h"
#include "leaderboard/leaderboard_links.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/profile/profile_manager.h"
#include "screens/profile/avatar_assets.h"
#include "screens/profile/avatar_selection_view_controller.h"
#include "screens/profile/enter_new_name_view_controller.h"
#include "screens/profile/profile_avatar_source.h"
#include "screens/profile/profile_view_controller.h"
#include "screens/profile/view_content_avatar_item.h"
#include "screens_result/screen_fixture.h"

class ProfileScreenTest : public ScreenTest {
 protected:
  using AvatarType = Lorvane::Strategy::Profile::AvatarType;
  using AvatarFrameType = Lorvane::Strategy::Profile::AvatarFrameType;
  using EnterNewName = Lorvane::Screens::EnterNewNameViewController;
  using ProfileView = Lorvane::Screens::ProfileViewController;
  using Selection = Lorvane::Screens::AvatarSelectionViewController;

  void SetUp() override {
    ScreenTest::SetUp();
    Lorvane::Screens::ProfileAvatarSource::Reset();
    Lorvane::Screens::AvatarAssets::Reset();
    Engine::Input::Reset();
    folder = std::filesystem::temp_directory_path() /
             ("lorvane-profile-screens-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    Profile().links.persistentDataPath = [this] { return folder; };
    // Names shown as the app shows them: "PLAYER-" before a generated one.
    Lorvane::Leaderboard::LeaderboardLinks::Current().tryGetText = [this](Language, const std::string& key, std::string& out) {
      if (!english.contains(key)) return false;
      out = english[key].get<std::string>();
      return true;
    };
    Profile().InitializeId();
  }
  void TearDown() override {
    Engine::Input::Reset();
    Lorvane::Screens::ProfileAvatarSource::Reset();
    Lorvane::Screens::AvatarAssets::Reset();
    Lorvane::Leaderboard::LeaderboardLinks::Current().tryGetText = nullptr;
    ScreenTest::TearDown();
    std::filesystem::remove_all(folder);
  }

  Lorvane::Strategy::Profile::ProfileManager& Profile() { return Strategy().Profile(); }

  // Text as the window delivers it: read by the next frame.
  static void Type(const std::string& utf8) {
    Engine::Input::AddText(utf8);
    Frame();
  }
  static void Compose(const std::string& utf8) {
    Engine::Input::SetCompositionText(utf8);
    Frame();
  }
  static void Press(Engine::Key key) {
    Engine::Input::PressKey(key);
    Frame();
    Engine::Input::ReleaseKey(key);
    Frame();
  }
  // The back key as the view system routes it.
  void Back() {
    Views().OnEscapeKeyDown();
    Settle();
  }

  // The profile, then the name dialog from its id button, both shown.
  EnterNewName* OpenNameDialog() {
    auto* profile = Open<ProfileView>(ViewType::Profile);
    Settle();
    if (!profile) return nullptr;
    Tap(profile->idButton);
    Settle();
    return dynamic_cast<EnterNewName*>(Views().CurrentViewElementController());
  }

  std::filesystem::path folder;
};
