/*
 * Fetches one picture in steps that advance only when a request is polled: wait for sign-in, ask
 * for the profile, wait for the file, load it. Requests share the source's result and deadline, so
 * one made after the end finishes at once.
 */
#include "screens/profile/google_play_games_icon_downloader.h"

#include <system_error>

#include "engine/sprite.h"
#include "engine/time.h"
#include "frame/log_manager.h"

namespace Lorvane::Screens {

GooglePlayGamesIconDownloader::GooglePlayGamesIconDownloader(Links links, float timeout)
    : links(std::move(links)), timeout(timeout), startTime(Engine::Time::realtimeSinceStartup()) {}

std::shared_ptr<Leaderboard::IconRequestBase> GooglePlayGamesIconDownloader::GetIconRequest() {
  // Needs the source to be owned by a shared_ptr already.
  return std::make_shared<Request>(shared_from_this());
}

bool GooglePlayGamesIconDownloader::Poll() {
  if (icon || failed) return false;
  // Counted from construction, not from the request: with 4 seconds, a source made at 10 gives up
  // at the first poll from 14 on.
  if (Engine::Time::realtimeSinceStartup() - startTime >= timeout) {
    failed = true;
    GameFramework::LogManager::Log("Profile: the account picture did not come in time; the default picture is shown.");
    return false;
  }
  if (!links.isAuthenticated || !links.isAuthenticated()) return true;
  if (!asked) {
    asked = true;
    if (links.loadLocalUser) {
      // The reply may come after this source was given up.
      std::weak_ptr<bool> keep = alive;
      links.loadLocalUser([this, keep](std::optional<UserProfile> reply) {
        if (keep.lock()) profile = std::move(reply);
      });
    }
    return true;
  }
  // The error code keeps a failed file check from throwing; it just counts as not there yet.
  std::error_code error;
  if (!profile || profile->userName.empty() || profile->image.empty() ||
      !std::filesystem::is_regular_file(profile->image, error))
    return true;
  icon = Engine::Sprite::LoadFile(profile->image);
  if (!icon) {
    failed = true;
    GameFramework::LogManager::LogError("Profile: the account picture could not be read.");
    return false;
  }
  if (links.onIcon) links.onIcon(icon, profile->image);
  return false;
}

}  // namespace Lorvane::Screens
