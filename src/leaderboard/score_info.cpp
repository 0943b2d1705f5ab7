/*
 * Builds a leaderboard row from its parts, taking strings and the icon source by value and moving
 * them into the members.
 */
#include "leaderboard/score_info.h"

#include <utility>

namespace Lorvane::Leaderboard {

ScoreInfo::ScoreInfo(std::string id, bool showPrefix, bool showAvatar, std::string userName, std::int32_t rank,
                     std::int32_t value, std::shared_ptr<IconDownloaderBase> iconDownloader, AvatarType avatar,
                     AvatarFrameType avatarFrame)
    : id(std::move(id)),
      showPrefix(showPrefix),
      showAvatar(showAvatar),
      userName(std::move(userName)),
      rank(rank),
      value(value),
      iconDownloader(std::move(iconDownloader)),
      avatar(avatar),
      avatarFrame(avatarFrame) {}

// Delegates with an empty userName, so every member is still set in one place;
// ScoreList::GetScoreInfo builds its rows this way and the name is filled in later.
ScoreInfo::ScoreInfo(std::string id, bool showPrefix, bool showAvatar, std::int32_t rank, std::int32_t value,
                     std::shared_ptr<IconDownloaderBase> iconDownloader, AvatarType avatar, AvatarFrameType avatarFrame)
    : ScoreInfo(std::move(id), showPrefix, showAvatar, std::string(), rank, value, std::move(iconDownloader), avatar,
                avatarFrame) {}

}  // namespace Lorvane::Leaderboard
