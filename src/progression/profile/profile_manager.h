#pragma once
// The player's profile: a nickname (generated at the first start, changed
// for free within 1 to 15 characters of the allowed set), an avatar and a
// frame bought with gems, and the platform account's picture cached on disk.
// The simulated leaderboard draws its competitors' avatars and frames here.
//
// Everything the rules read from other features comes through `links`; an
// unset link falls back to the registry or to a plain default.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "storage/types/avatar_frame_type.h"
#include "storage/types/avatar_type.h"

namespace Lorvane::Storage::StorageDatas {
class ProfileData;
}

namespace Lorvane::Strategy::Profile {

class ProfileManager {
 public:
  using Language = GameFramework::Localization::Language;

  static constexpr int minIdLength = 1;
  static constexpr int maxIdLength = 15;
  static constexpr int changeIdPrice = 0;

  struct Links {
    std::function<Storage::StorageDatas::ProfileData*()> profileData;
    // The allowed-characters file; unset: the packaged resource.
    std::function<bool(std::string&)> loadValidCharacters;
    // Names of the current simulated competitors (nicknames must differ).
    std::function<std::vector<std::string>()> currentFakeIds;
    // A simulated-style name not in `avoid`: a six-character code with
    // `showPrefix`, else a first name. Unset: a six-character code.
    std::function<std::string(bool showPrefix, const std::set<std::string>& avoid)> createFakeId;
    // The name as shown; unset: "PLAYER-" and the id with the prefix, else the id.
    std::function<std::string(const std::string& id, bool showPrefix)> displayName;
    // A localized text; unset: the key itself (keys are English).
    std::function<bool(const std::string& key, std::string& text)> tryGetText;
    std::function<int()> gemBalance;
    std::function<void(int)> setGemBalance;
    // Closes the open pop-ups and opens the shop.
    std::function<void()> openShop;
    // Unlock counting for the achievements (set by the owner of both features).
    std::function<void()> addAvatar;
    std::function<void()> addAvatarFrame;
    // Unset: the engine's persistent data folder.
    std::function<std::filesystem::path()> persistentDataPath;
  };
  Links links;

  enum class BuyResult { AlreadyOwned, Bought, NotEnoughGems };

  // Marks the profile as set up and loads the allowed characters.
  void Initialize();

  // ---- nickname ----
  std::string Id();
  // A different value is stored, loses the generated-name prefix and is announced.
  void SetId(const std::string& value);
  bool ShowPrefix();
  // A generated name the first time the loading screen asks.
  void InitializeId();
  std::string GetRandomId(const std::string& currentId, bool showPrefix);
  // Empty on success, else the message to show.
  std::string TryUpdateId(const std::string& newId);
  std::string GetDisplayId();
  bool IsValidCharacters(std::string_view name) const;
  const std::set<char32_t>& ValidCharacters() const { return validCharacters; }

  // ---- avatar and frame ----
  Profile::AvatarType AvatarType();
  void SetAvatarType(Profile::AvatarType value);
  Profile::AvatarFrameType AvatarFrameType();
  void SetAvatarFrameType(Profile::AvatarFrameType value);
  // For simulated competitors: any avatar but the platform picture, any frame.
  static Profile::AvatarType GetRandomAvatarType();
  static Profile::AvatarFrameType GetRandomAvatarFrameType();
  // Every member, in value order (the avatars start with the platform picture).
  static std::vector<Profile::AvatarType> GetUsedAvatarTypes();
  static std::vector<Profile::AvatarFrameType> GetUsedAvatarFrameTypes();
  static int GetPrice(Profile::AvatarType type);
  static int GetPrice(Profile::AvatarFrameType type);
  bool IsUnlock(Profile::AvatarType type);
  bool IsUnlock(Profile::AvatarFrameType type);
  // Adds to the owned list once, counting the unlock for the achievements.
  void Unlock(Profile::AvatarType type);
  void Unlock(Profile::AvatarFrameType type);
  // Owned: put in use for free. Affordable: pay once, own, put in use.
  // Otherwise the shop opens and nothing is spent.
  BuyResult Buy(Profile::AvatarType type);
  BuyResult Buy(Profile::AvatarFrameType type);

  // ---- the platform picture cache ----
  std::filesystem::path GetGooglePlayGamesAvatarCachePath();
  bool HasGooglePlayGamesAvatarCache();
  // Writes the picture (folders created) and tells the widgets it changed.
  bool SaveGooglePlayGamesAvatarCache(std::string_view png);
  bool TryLoadGooglePlayGamesAvatarCache(std::string& png);
  // The platform picture in use without a cached file falls back to the first avatar.
  void CheckGooglePlayGames();

  // ---- events ----
  GameFramework::Event<const std::string&>& OnIdChanged() { return onIdChanged; }
  GameFramework::Event<Profile::AvatarType>& OnAvatarChanged() { return onAvatarChanged; }
  GameFramework::Event<Profile::AvatarFrameType>& OnAvatarFrameChanged() { return onAvatarFrameChanged; }
  GameFramework::Event<Profile::AvatarType>& OnAvatarSpriteChanged() { return onAvatarSpriteChanged; }
  GameFramework::Event<Profile::AvatarFrameType>& OnAvatarFrameSpriteChanged() { return onAvatarFrameSpriteChanged; }

 private:
  Storage::StorageDatas::ProfileData* Data();
  std::string Text(const std::string& key);
  int GemBalance();
  void SetGemBalance(int value);
  // Buying is the same for avatars and frames; `use` puts the item on.
  template <class Type>
  BuyResult BuyItem(Type type, void (ProfileManager::*use)(Type));
  void LoadValidCharacters();

  std::set<char32_t> validCharacters;
  GameFramework::Event<const std::string&> onIdChanged;
  GameFramework::Event<Profile::AvatarType> onAvatarChanged;
  GameFramework::Event<Profile::AvatarFrameType> onAvatarFrameChanged;
  GameFramework::Event<Profile::AvatarType> onAvatarSpriteChanged;
  GameFramework::Event<Profile::AvatarFrameType> onAvatarFrameSpriteChanged;
};

}  // namespace Lorvane::Strategy::Profile
