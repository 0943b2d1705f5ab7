/*
 * Resolves the sprite for a flag through the current leaderboard links during construction.
 */
#include "leaderboard/fake_icon_downloader.h"

#include "leaderboard/leaderboard_links.h"

namespace Lorvane::Leaderboard {

FakeIconDownloader::FakeIconDownloader(FakeIconType type)
    : iconType(type), icon(LeaderboardLinks::Current().GetFakeIcon(type)) {}

}  // namespace Lorvane::Leaderboard
