#pragma once
// The flag of a simulated entry. The sprite is looked up once, when the
// entry is made, so drawing a list of 999 never searches the flag set.
#include <memory>

#include "leaderboard/fake_icon_type.h"
#include "leaderboard/icon_downloader_base.h"

namespace Lorvane::Leaderboard {

class FakeIconDownloader : public IconDownloaderBase {
 public:
  class Request : public IconRequestBase {
   public:
    explicit Request(std::shared_ptr<Engine::Sprite> icon) : icon(std::move(icon)) {}
    bool keepWaiting() const override { return false; }
    std::shared_ptr<Engine::Sprite> Icon() const override { return icon; }

   private:
    std::shared_ptr<Engine::Sprite> icon;
  };

  // Takes the sprite from LeaderboardLinks::getFakeIcon (none when unset).
  explicit FakeIconDownloader(FakeIconType type);
  FakeIconDownloader(FakeIconType type, std::shared_ptr<Engine::Sprite> icon) : iconType(type), icon(std::move(icon)) {}

  FakeIconType IconType() const { return iconType; }
  std::shared_ptr<IconRequestBase> GetIconRequest() override { return std::make_shared<Request>(icon); }

 private:
  FakeIconType iconType;

 public:
  std::shared_ptr<Engine::Sprite> icon;
};

}  // namespace Lorvane::Leaderboard
