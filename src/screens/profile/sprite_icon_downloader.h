#pragma once
// A picture that is already there (an avatar asset, the cached platform
// picture): its request never waits.
#include <memory>

#include "leaderboard/icon_downloader_base.h"

namespace Lorvane::Screens {

class SpriteIconDownloader : public Leaderboard::IconDownloaderBase {
 public:
  class Request : public Leaderboard::IconRequestBase {
   public:
    explicit Request(std::shared_ptr<Engine::Sprite> icon) : icon(std::move(icon)) {}
    bool keepWaiting() const override { return false; }
    std::shared_ptr<Engine::Sprite> Icon() const override { return icon; }

   private:
    std::shared_ptr<Engine::Sprite> icon;
  };

  explicit SpriteIconDownloader(std::shared_ptr<Engine::Sprite> icon) : icon(std::move(icon)) {}
  std::shared_ptr<Leaderboard::IconRequestBase> GetIconRequest() override { return std::make_shared<Request>(icon); }

 private:
  std::shared_ptr<Engine::Sprite> icon;
};

}  // namespace Lorvane::Screens
