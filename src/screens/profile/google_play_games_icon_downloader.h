#pragma once
// The player's picture from the game-service account: waits until the
// player is signed in, asks once for the account's profile and waits until
// it has a name and a picture file. The whole wait is bounded by `timeout`
// seconds of real time from the creation of the source; after that every
// request ends without a picture (the widget then shows the default one)
// and `Failed()` holds, so the owner can try again with a new source.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "leaderboard/icon_downloader_base.h"
#include "platform/game_service/user_profile.h"

namespace Lorvane::Screens {

class GooglePlayGamesIconDownloader : public Leaderboard::IconDownloaderBase,
                                      public std::enable_shared_from_this<GooglePlayGamesIconDownloader> {
 public:
  using UserProfile = Platform::GameService::UserProfile;

  static constexpr float defaultTimeout = 4.0f;

  struct Links {
    std::function<bool()> isAuthenticated;
    std::function<void(std::function<void(std::optional<UserProfile>)>)> loadLocalUser;
    // Called once, when the picture has arrived (the file it came from).
    std::function<void(std::shared_ptr<Engine::Sprite>, const std::filesystem::path&)> onIcon;
  };

  class Request : public Leaderboard::IconRequestBase {
   public:
    explicit Request(std::shared_ptr<GooglePlayGamesIconDownloader> source) : source(std::move(source)) {}
    bool keepWaiting() const override { return source->Poll(); }
    std::shared_ptr<Engine::Sprite> Icon() const override { return source->icon; }

   private:
    std::shared_ptr<GooglePlayGamesIconDownloader> source;
  };

  GooglePlayGamesIconDownloader(Links links, float timeout = defaultTimeout);

  std::shared_ptr<Leaderboard::IconRequestBase> GetIconRequest() override;
  std::shared_ptr<Engine::Sprite> Icon() const { return icon; }
  bool Failed() const { return failed; }
  bool AskedProfile() const { return asked; }

 private:
  // True while the picture may still come.
  bool Poll();

  Links links;
  float timeout;
  double startTime;
  bool asked = false;
  bool failed = false;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  std::optional<UserProfile> profile;
  std::shared_ptr<Engine::Sprite> icon;
};

}  // namespace Lorvane::Screens
