#pragma once
// The round picture of a leaderboard row, one of three layers at a time:
// the player's frame, a picture from the entry's icon source (a flag, or a
// platform avatar that may take a while), or an avatar with its frame.
#include <memory>

#include "engine/image.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "frame/game_framework_behaviour.h"
#include "leaderboard/icon_downloader_base.h"
#include "storage/types/avatar_frame_type.h"
#include "storage/types/avatar_type.h"

namespace Engine {
class Sprite;
}

namespace Lorvane::Screens {

class LeaderboardIcon : public GameFramework::GameFrameworkBehaviour {
 public:
  using AvatarType = Strategy::Profile::AvatarType;
  using AvatarFrameType = Strategy::Profile::AvatarFrameType;

  // ---- bound from the template (all optional) ----
  Engine::Handle<Engine::Node> local;
  Engine::Handle<Engine::Node> background;
  Engine::Handle<Engine::Image> imageIcon;
  Engine::Handle<Engine::Node> imageMask;
  Engine::Handle<Engine::Node> avatar;
  Engine::Handle<Engine::Image> imageAvatar;
  Engine::Handle<Engine::Image> imageAvatarFrame;

  // Only the background layer, with no picture.
  void ResetIcon();
  // Only the player's frame.
  void SetLocal();
  // Only the avatar layer.
  void SetAvatar(AvatarType type, AvatarFrameType frame);
  // The background layer, with the source's picture once its request ends;
  // an earlier wait is cancelled.
  void SetDownloader(const std::shared_ptr<Leaderboard::IconDownloaderBase>& downloader);
  // The picture last put into the background layer (none while waiting).
  const std::shared_ptr<Engine::Sprite>& Picture() const { return picture; }

  static std::shared_ptr<Engine::Sprite> AvatarSprite(AvatarType type);
  static std::shared_ptr<Engine::Sprite> FrameSprite(AvatarFrameType type);

 protected:
  void OnDestroy() override { CancelWait(); }

 private:
  void ShowLayers(bool showLocal, bool showBackground, bool showAvatar);
  void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
  void CancelWait();
  Engine::Routine WaitIcon(std::shared_ptr<Leaderboard::IconRequestBase> request);

  std::shared_ptr<Engine::Sprite> picture;
  Engine::RoutineId waitId = 0;
};

}  // namespace Lorvane::Screens
