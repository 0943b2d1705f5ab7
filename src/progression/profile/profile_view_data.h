#pragma once
// What the profile, avatar selection and new-name screens show, worked out
// from the profile manager so the views only lay it out: the item order of
// the avatar and frame areas with each item's flags and buttons, the rank
// text and the new-name prompt.
#include <string>
#include <vector>

#include "progression/profile/profile_manager.h"

namespace Lorvane::Strategy::Profile {

class ProfileViewData {
 public:
  struct AvatarItem {
    Profile::AvatarType type = Profile::AvatarType::Type0;
    bool isSelected = false;
    bool isLocked = false;
    bool isLogin = false;   // the platform item before sign-in
    bool isUsed = false;
  };
  struct FrameItem {
    Profile::AvatarFrameType type = Profile::AvatarFrameType::Type0;
    bool isSelected = false;
    bool isLocked = false;
    bool isUsed = false;
  };
  struct Buttons {
    bool unlock = false;    // with `price`
    int price = 0;
    bool signIn = false;
  };

  // Every avatar but the platform one (owned first, the one in use first
  // among equals, then value order), and the platform item last.
  static std::vector<AvatarItem> AvatarArea(ProfileManager& manager, Profile::AvatarType selected, bool signedIn);
  static std::vector<FrameItem> FrameArea(ProfileManager& manager, Profile::AvatarFrameType selected);
  // Pages of the scroll panel, counting the platform item.
  static int AvatarPageCount(int avatarCount, int perRow);
  static Buttons AvatarButtons(ProfileManager& manager, Profile::AvatarType selected, bool signedIn);
  static Buttons FrameButtons(ProfileManager& manager, Profile::AvatarFrameType selected);
  // A rank from 1 to 10000 as a number, anything else "10000+".
  static std::string RankText(int rank);
  // "Enter a new nickname (max {0} characters)." and its insert.
  static const char* EnterNameKey() { return "Enter a new nickname (max {0} characters)."; }
  static int EnterNameInsert() { return ProfileManager::maxIdLength; }
};

}  // namespace Lorvane::Strategy::Profile
