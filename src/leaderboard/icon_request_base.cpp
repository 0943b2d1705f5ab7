/*
 * Loads an icon's sprite from a picture file; an empty path gives none.
 */
#include "leaderboard/icon_request_base.h"

#include "engine/sprite.h"

namespace Lorvane::Leaderboard {

std::shared_ptr<Engine::Sprite> IconRequestBase::GetSprite(const std::filesystem::path& picture) {
  if (picture.empty()) return nullptr;
  return Engine::Sprite::LoadFile(picture);
}

}  // namespace Lorvane::Leaderboard
