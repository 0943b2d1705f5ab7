/*
 * Waits for a player's profile and picture file, then turns the picture into a sprite. The sprite
 * is kept in the downloader, so later requests for the same player end at once.
 */
#include "leaderboard/icon_downloader.h"

#include <system_error>

#include "engine/time.h"

namespace Lorvane::Leaderboard {

// The request shares ownership of the downloader, which must itself be held by a shared_ptr for
// shared_from_this to work.
std::shared_ptr<IconRequestBase> IconDownloader::GetIconRequest() {
  return std::make_shared<IconRequest>(shared_from_this(), Engine::Time::realtimeSinceStartup());
}

bool IconDownloader::IconRequest::keepWaiting() const {
  IconDownloader& d = *iconDownloader;
  const auto& profile = d.userProfile;
  std::error_code ec;
  // The error_code overload makes a file system error count as not ready instead of throwing.
  const bool imageReady = profile && !profile->image.empty() && std::filesystem::exists(profile->image, ec);
  if (!d.icon && Engine::Time::realtimeSinceStartup() - startTime < d.downloadTimeout) {
    if (!profile || profile->userName.empty() || !imageReady) return true;
  }
  // Also reached after the timeout, so a picture that is ready is used even if the user name is
  // still empty.
  if (!d.icon && imageReady) d.icon = GetSprite(profile->image);
  return false;
}

}  // namespace Lorvane::Leaderboard
