#pragma once
// The avatar and frame pictures by type, read once from the design list
// "Lorvane/ScriptableObjects/AvatarAssets". A type without a picture gives
// none; the platform picture is not in the list (it comes from the account).
#include <memory>
#include <string_view>
#include <vector>

#include "storage/types/avatar_frame_type.h"
#include "storage/types/avatar_type.h"

namespace Engine {
class Sprite;
}

namespace Lorvane::Screens {

class AvatarAssets {
 public:
  using AvatarType = Strategy::Profile::AvatarType;
  using AvatarFrameType = Strategy::Profile::AvatarFrameType;

  static constexpr std::string_view kPath = "Lorvane/ScriptableObjects/AvatarAssets";

  // The shared list, loaded on first use (empty lists when the file is missing).
  static const AvatarAssets& Get();
  // Forgets the loaded list (tests change the resource root).
  static void Reset();

  std::shared_ptr<Engine::Sprite> Avatar(AvatarType type) const;
  std::shared_ptr<Engine::Sprite> Frame(AvatarFrameType type) const;
  // The picture shown when the platform picture is not there.
  std::shared_ptr<Engine::Sprite> Default() const { return defaultAvatar; }

  std::vector<std::shared_ptr<Engine::Sprite>> Avatars;
  std::vector<std::shared_ptr<Engine::Sprite>> Frames;

 private:
  std::shared_ptr<Engine::Sprite> defaultAvatar;
};

}  // namespace Lorvane::Screens
