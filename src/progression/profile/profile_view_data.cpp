/*
 * Works out what the profile screens draw from the profile manager's answers, passed in by
 * reference and asked again on each call. The area methods turn the avatar or frame list into
 * items with flags and then sort them. The button methods look at the selected item alone. Nothing
 * is stored here, so a view has to call again after a purchase, a sign-in or a new selection.
 */
#include "progression/profile/profile_view_data.h"

#include <algorithm>

namespace Lorvane::Strategy::Profile {

std::vector<ProfileViewData::AvatarItem> ProfileViewData::AvatarArea(ProfileManager& manager,
                                                                     Profile::AvatarType selected, bool signedIn) {
  const Profile::AvatarType used = manager.AvatarType();
  std::vector<AvatarItem> items;
  for (auto type : ProfileManager::GetUsedAvatarTypes()) {
    if (type == Profile::AvatarType::GooglePlayGames) continue;
    items.push_back({type, type == selected, !manager.IsUnlock(type), false, type == used});
  }
  // The stable sort keeps value order among equals: with types 0 to 3, where 1 is locked and 2 is
  // in use, the result is 2, 0, 3, 1.
  std::stable_sort(items.begin(), items.end(), [](const AvatarItem& a, const AvatarItem& b) {
    if (a.isLocked != b.isLocked) return !a.isLocked;
    return a.isUsed && !b.isUsed;
  });
  // Appended after the sort so that it stays last even when it is in use. It is never marked
  // locked, because sign-in stands in for buying.
  const auto platform = Profile::AvatarType::GooglePlayGames;
  items.push_back({platform, platform == selected, false, !signedIn, platform == used});
  return items;
}

std::vector<ProfileViewData::FrameItem> ProfileViewData::FrameArea(ProfileManager& manager,
                                                                   Profile::AvatarFrameType selected) {
  const Profile::AvatarFrameType used = manager.AvatarFrameType();
  std::vector<FrameItem> items;
  for (auto type : ProfileManager::GetUsedAvatarFrameTypes())
    items.push_back({type, type == selected, !manager.IsUnlock(type), type == used});
  std::stable_sort(items.begin(), items.end(), [](const FrameItem& a, const FrameItem& b) {
    if (a.isLocked != b.isLocked) return !a.isLocked;
    return a.isUsed && !b.isUsed;
  });
  return items;
}

// The added 1 is the platform item and perRow - 1 rounds up: 10 avatars at 5 per row give (10 + 1
// + 4) / 5 = 3 pages.
int ProfileViewData::AvatarPageCount(int avatarCount, int perRow) {
  if (perRow <= 0) return 0;
  return (avatarCount + 1 + perRow - 1) / perRow;
}

ProfileViewData::Buttons ProfileViewData::AvatarButtons(ProfileManager& manager, Profile::AvatarType selected,
                                                        bool signedIn) {
  Buttons buttons;
  if (selected == Profile::AvatarType::GooglePlayGames) {
    buttons.signIn = !signedIn;
    return buttons;
  }
  // The price is filled in for owned items too, so `unlock` decides whether it applies.
  buttons.unlock = !manager.IsUnlock(selected);
  buttons.price = ProfileManager::GetPrice(selected);
  return buttons;
}

ProfileViewData::Buttons ProfileViewData::FrameButtons(ProfileManager& manager, Profile::AvatarFrameType selected) {
  Buttons buttons;
  buttons.unlock = !manager.IsUnlock(selected);
  buttons.price = ProfileManager::GetPrice(selected);
  return buttons;
}

std::string ProfileViewData::RankText(int rank) {
  return rank >= 1 && rank <= 10000 ? std::to_string(rank) : "10000+";
}

}  // namespace Lorvane::Strategy::Profile
