/*
 * Reads the packed JSON list of flag paths into sprites and hands them out by index. Load does all
 * the resource work up front, so GetSprite is a plain bounds-checked lookup.
 */
#include "leaderboard/flag_sprites.h"

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "engine/sprite.h"
#include "engine/text_asset.h"
#include "frame/log_manager.h"

namespace Lorvane::Leaderboard {

std::shared_ptr<Engine::Sprite> FlagSprites::GetSprite(int index) const {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return sprites[static_cast<std::size_t>(index)];
}

std::shared_ptr<FlagSprites> FlagSprites::Load(std::string_view path) {
  auto asset = Engine::Resources::Load<Engine::TextAsset>(path);
  if (!asset) return nullptr;
  // With exceptions turned off, malformed text gives a discarded value, which fails the is_object
  // test below.
  const auto doc = nlohmann::json::parse(asset->text(), nullptr, false);
  if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
    GameFramework::LogManager::LogError("FlagSprites: not a list of sprites.");
    return nullptr;
  }
  auto set = std::make_shared<FlagSprites>();
  // An item that is not a string still takes a slot as null; skipping it would shift every later
  // flag to the wrong index.
  for (const auto& item : doc["sprites"])
    set->sprites.push_back(item.is_string() ? Engine::Resources::Load<Engine::Sprite>(item.get<std::string>()) : nullptr);
  return set;
}

}  // namespace Lorvane::Leaderboard
