#pragma once
// Where the avatar widgets get their pictures: the asset picture for the
// bought avatars, and for the platform picture the copy in memory, else the
// cached file, else the one account source of the process, which waits for
// the picture (at most four seconds), keeps it, writes the cache file and
// tells the widgets through the profile's OnAvatarSpriteChanged. A source
// that gave up is dropped, so a later request (after a sign-in, on a later
// start) tries again.
#include <functional>
#include <memory>
#include <optional>

#include "leaderboard/icon_downloader_base.h"
#include "platform/game_service/user_profile.h"
#include "storage/types/avatar_frame_type.h"
#include "storage/types/avatar_type.h"

namespace Lorvane::Strategy::Profile {
class ProfileManager;
}

namespace Lorvane::Screens {

class GooglePlayGamesIconDownloader;

class ProfileAvatarSource {
 public:
  using AvatarType = Strategy::Profile::AvatarType;
  using AvatarFrameType = Strategy::Profile::AvatarFrameType;
  using UserProfile = Platform::GameService::UserProfile;

  // Each unset link uses the registry's profile and leaderboard managers.
  struct Links {
    std::function<Strategy::Profile::ProfileManager*()> profile;
    std::function<bool()> isAuthenticated;
    std::function<void(std::function<void(std::optional<UserProfile>)>)> loadLocalUser;
  };
  Links links;

  static ProfileAvatarSource& Current();
  // A fresh source with no links (tests).
  static void Reset();

  std::shared_ptr<Leaderboard::IconDownloaderBase> GetIconDownloader(AvatarType type);
  std::shared_ptr<Engine::Sprite> GetAvatarFrame(AvatarFrameType type);
  // The account picture once it has come (in memory).
  std::shared_ptr<Engine::Sprite> GooglePlayGamesIcon() const { return googlePlayGamesIcon; }
  bool IsAuthenticated() const;

 private:
  Strategy::Profile::ProfileManager* Profile() const;
  void OnGooglePlayGamesIcon(std::shared_ptr<Engine::Sprite> icon, const std::filesystem::path& file);

  std::shared_ptr<Engine::Sprite> googlePlayGamesIcon;
  std::shared_ptr<GooglePlayGamesIconDownloader> googlePlayGamesSource;
};

}  // namespace Lorvane::Screens
