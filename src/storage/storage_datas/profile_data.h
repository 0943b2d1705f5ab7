/*
 * Holds the player's chosen look next to the lists of what may be chosen. The defaults make the
 * two agree: the avatar and frame in use are also in the owned lists. After that the class does
 * not compare them, so callers check ownership before they change the selection.
 */
#pragma once
// The player profile: nickname, avatar and frame in use, and what is owned.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"
#include "storage/types/avatar_frame_type.h"
#include "storage/types/avatar_type.h"

namespace Lorvane::Storage::StorageDatas {

class ProfileData : public GameFramework::Storage::StorageRecord<ProfileData> {
 public:
  bool IsInitialized() const { return isInitialized; }
  void SetIsInitialized(bool value) { SetProperty(isInitialized, value); }
  // The reference stays tied to the record, so a later SetId changes what it shows.
  const std::string& Id() const { return id; }
  void SetId(const std::string& value) { SetProperty(id, value); }
  bool ShowPrefix() const { return showPrefix; }
  void SetShowPrefix(bool value) { SetProperty(showPrefix, value); }
  Lorvane::Strategy::Profile::AvatarType Avatar() const { return avatar; }
  // Accepts an avatar that is missing from unlockAvatars, and does not add it there. Unlocking and
  // selecting are separate steps.
  void SetAvatar(Lorvane::Strategy::Profile::AvatarType value) { SetProperty(avatar, value); }
  Lorvane::Strategy::Profile::AvatarFrameType AvatarFrame() const { return avatarFrame; }
  void SetAvatarFrame(Lorvane::Strategy::Profile::AvatarFrameType value) { SetProperty(avatarFrame, value); }
  // Callers unlock by appending to this list. It does not reject duplicates, so search it before
  // adding.
  std::vector<Lorvane::Strategy::Profile::AvatarType>& UnlockAvatars() { return GetPropertyDirty(unlockAvatars); }
  void SetUnlockAvatars(std::vector<Lorvane::Strategy::Profile::AvatarType> value) { SetPropertyDirty(unlockAvatars, std::move(value)); }
  std::vector<Lorvane::Strategy::Profile::AvatarFrameType>& UnlockAvatarFrames() { return GetPropertyDirty(unlockAvatarFrames); }
  // Replaces the whole list, so include the frame in use, or avatarFrame will name one that is no
  // longer owned.
  void SetUnlockAvatarFrames(std::vector<Lorvane::Strategy::Profile::AvatarFrameType> value) { SetPropertyDirty(unlockAvatarFrames, std::move(value)); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("isInitialized", s.isInitialized);
    field("id", s.id);
    field("showPrefix", s.showPrefix);
    field("avatar", s.avatar);
    field("avatarFrame", s.avatarFrame);
    field("unlockAvatars", s.unlockAvatars);
    field("unlockAvatarFrames", s.unlockAvatarFrames);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<ProfileData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::ProfilePath(); }

   protected:
    std::unique_ptr<ProfileData> GetDefaultData() override { return std::make_unique<ProfileData>(); }
  };

 private:
  bool isInitialized = false;
  std::string id{};
  bool showPrefix = false;
  // Must also appear in the default unlockAvatars; change the two together.
  Lorvane::Strategy::Profile::AvatarType avatar = Lorvane::Strategy::Profile::AvatarType::Type0;
  Lorvane::Strategy::Profile::AvatarFrameType avatarFrame = Lorvane::Strategy::Profile::AvatarFrameType::Type0;
  // Starts with two entries, and the avatar in use is the second: index 0 is GooglePlayGames and
  // index 1 is Type0. Do not take the first entry as the selected one.
  std::vector<Lorvane::Strategy::Profile::AvatarType> unlockAvatars{Lorvane::Strategy::Profile::AvatarType::GooglePlayGames, Lorvane::Strategy::Profile::AvatarType::Type0};
  std::vector<Lorvane::Strategy::Profile::AvatarFrameType> unlockAvatarFrames{Lorvane::Strategy::Profile::AvatarFrameType::Type0};
};

}  // namespace Lorvane::Storage::StorageDatas
