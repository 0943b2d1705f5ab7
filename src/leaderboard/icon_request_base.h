#pragma once
// An icon that may take a while to arrive (a platform avatar); the caller
// waits while keepWaiting() holds, then reads Icon(), which may be none.
#include <filesystem>
#include <memory>

#include "engine/async_operation.h"

namespace Engine {
class Sprite;
}

namespace Lorvane::Leaderboard {

class IconRequestBase : public Engine::AsyncOperation {
 public:
  virtual std::shared_ptr<Engine::Sprite> Icon() const = 0;
  // A sprite of the whole picture, centred (the engine's sprites are).
  static std::shared_ptr<Engine::Sprite> GetSprite(const std::filesystem::path& picture);
};

}  // namespace Lorvane::Leaderboard
