#pragma once
// The flags of the simulated entries, indexed by FakeIconType. Packed as a
// JSON list of sprite resource paths, {"sprites": ["Lorvane/Sprites/Flags/Local", ...]},
// so flags can be swapped without touching code.
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Lorvane::Leaderboard {

class FlagSprites {
 public:
  static constexpr std::string_view resourcePath = "Lorvane/ScriptableObjects/FlagSprites";

  // None for a negative or out-of-range index (and for a flag whose sprite is missing).
  std::shared_ptr<Engine::Sprite> GetSprite(int index) const;

  // Null when the flag set is missing or is not a list of paths.
  static std::shared_ptr<FlagSprites> Load(std::string_view path = resourcePath);

  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
};

}  // namespace Lorvane::Leaderboard
