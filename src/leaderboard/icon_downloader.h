#pragma once
// The avatar of a real player, made from the service profile's picture once
// the profile has arrived; a request gives up after `downloadTimeout`
// seconds of real time and ends without an icon.
#include <memory>
#include <optional>

#include "leaderboard/icon_downloader_base.h"
#include "platform/game_service/user_profile.h"

namespace Lorvane::Leaderboard {

class IconDownloader : public IconDownloaderBase, public std::enable_shared_from_this<IconDownloader> {
 public:
  class IconRequest : public IconRequestBase {
   public:
    IconRequest(std::shared_ptr<IconDownloader> iconDownloader, double startTime)
        : iconDownloader(std::move(iconDownloader)), startTime(startTime) {}
    bool keepWaiting() const override;
    std::shared_ptr<Engine::Sprite> Icon() const override { return iconDownloader->icon; }

    std::shared_ptr<IconDownloader> iconDownloader;
    double startTime;
  };

  explicit IconDownloader(float downloadTimeout) : downloadTimeout(downloadTimeout) {}

  void SetUserProfile(Platform::GameService::UserProfile profile) { userProfile = std::move(profile); }
  const std::optional<Platform::GameService::UserProfile>& UserProfile() const { return userProfile; }
  std::shared_ptr<IconRequestBase> GetIconRequest() override;

  float downloadTimeout;
  std::shared_ptr<Engine::Sprite> icon;

 private:
  std::optional<Platform::GameService::UserProfile> userProfile;
};

}  // namespace Lorvane::Leaderboard
