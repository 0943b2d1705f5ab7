#pragma once
// One leaderboard row. Lists hold shared entries: the ranking and the
// update move the same objects into new lists, and Clone() gives callers a
// copy they may change freely (the icon source stays shared).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "leaderboard/icon_downloader_base.h"
#include "storage/types/avatar_frame_type.h"
#include "storage/types/avatar_type.h"

namespace Lorvane::Leaderboard {

class ScoreInfo {
 public:
  using AvatarType = Strategy::Profile::AvatarType;
  using AvatarFrameType = Strategy::Profile::AvatarFrameType;

  ScoreInfo() = default;
  ScoreInfo(std::string id, bool showPrefix, bool showAvatar, std::string userName, std::int32_t rank,
            std::int32_t value, std::shared_ptr<IconDownloaderBase> iconDownloader, AvatarType avatar,
            AvatarFrameType avatarFrame);
  ScoreInfo(std::string id, bool showPrefix, bool showAvatar, std::int32_t rank, std::int32_t value,
            std::shared_ptr<IconDownloaderBase> iconDownloader, AvatarType avatar, AvatarFrameType avatarFrame);

  std::shared_ptr<ScoreInfo> Clone() const { return std::make_shared<ScoreInfo>(*this); }

  std::string id;
  bool showPrefix = false;
  bool showAvatar = false;
  std::string userName;
  std::int32_t rank = 0;
  std::int32_t value = 0;
  std::shared_ptr<IconDownloaderBase> iconDownloader;
  AvatarType avatar = AvatarType::Type0;
  AvatarFrameType avatarFrame = AvatarFrameType::Type0;
};

using ScoreInfoPtr = std::shared_ptr<ScoreInfo>;
using ScoreInfoList = std::vector<ScoreInfoPtr>;

}  // namespace Lorvane::Leaderboard
