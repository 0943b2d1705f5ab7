#pragma once
// Where an entry's icon comes from: a flag for simulated entries, the
// platform avatar for real players.
#include <memory>

#include "leaderboard/icon_request_base.h"

namespace Lorvane::Leaderboard {

class IconDownloaderBase {
 public:
  virtual ~IconDownloaderBase() = default;
  virtual std::shared_ptr<IconRequestBase> GetIconRequest() = 0;
};

}  // namespace Lorvane::Leaderboard
