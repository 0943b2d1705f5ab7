/*
 * Loads two sprite lists and a default sprite from one JSON text asset and hands them out by enum
 * value. The first Get() fills a single shared instance and later calls return it as it stands,
 * until Reset() makes the next Get() read again.
 */
#include "screens/profile/avatar_assets.h"

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "engine/sprite.h"
#include "engine/text_asset.h"
#include "frame/log_manager.h"

namespace Lorvane::Screens {

namespace {
std::unique_ptr<AvatarAssets>& Shared() {
  static std::unique_ptr<AvatarAssets> assets;
  return assets;
}

std::vector<std::shared_ptr<Engine::Sprite>> LoadList(const nlohmann::json& list) {
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  if (!list.is_array()) return sprites;
  // An entry that is not a string keeps its place as null, because the position is the type's
  // number: in ["a", 5, "c"] type 2 still finds "c".
  for (const auto& item : list)
    sprites.push_back(item.is_string() ? Engine::Resources::Load<Engine::Sprite>(item.get<std::string>()) : nullptr);
  return sprites;
}

template <class T>
std::shared_ptr<Engine::Sprite> At(const std::vector<std::shared_ptr<Engine::Sprite>>& list, T type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}
}  // namespace

const AvatarAssets& AvatarAssets::Get() {
  auto& assets = Shared();
  if (assets) return *assets;
  // Stored before reading, so after a failed read later calls return the empty lists without
  // trying or logging again.
  assets = std::make_unique<AvatarAssets>();
  auto text = Engine::Resources::Load<Engine::TextAsset>(kPath);
  // With exceptions off, malformed text gives a discarded value that fails the object test below,
  // just as a missing asset does.
  const auto doc = text ? nlohmann::json::parse(text->text(), nullptr, false) : nlohmann::json();
  if (!doc.is_object()) {
    GameFramework::LogManager::LogError("AvatarAssets: the picture list is missing or not JSON.");
    return *assets;
  }
  assets->Avatars = LoadList(doc.value("avatars", nlohmann::json::array()));
  assets->Frames = LoadList(doc.value("frames", nlohmann::json::array()));
  if (doc.contains("default") && doc["default"].is_string())
    assets->defaultAvatar = Engine::Resources::Load<Engine::Sprite>(doc["default"].get<std::string>());
  return *assets;
}

// Destroys the instance, so a reference kept from an earlier Get() must not be used afterwards.
void AvatarAssets::Reset() { Shared().reset(); }

std::shared_ptr<Engine::Sprite> AvatarAssets::Avatar(AvatarType type) const { return At(Avatars, type); }

std::shared_ptr<Engine::Sprite> AvatarAssets::Frame(AvatarFrameType type) const { return At(Frames, type); }

}  // namespace Lorvane::Screens
