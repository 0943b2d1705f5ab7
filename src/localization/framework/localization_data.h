#pragma once
// One language's tables: texts by key (from the language's JSON text table)
// and images by name (from its sprite atlas).
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Sprite;
}

namespace GameFramework::Localization {

class LocalizationData {
 public:
  using TextTable = std::map<std::string, std::string, std::less<>>;
  using SpriteTable = std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>>;

  TextTable& TextMap() { return textMap; }
  const TextTable& TextMap() const { return textMap; }
  SpriteTable& SpriteMap() { return spriteMap; }
  const SpriteTable& SpriteMap() const { return spriteMap; }

  // Reads the text table {"localization": {key: text, ...}} into TextMap.
  // Entries whose value is not a string are skipped and named in `error`;
  // false (with `error` set and the table untouched) when the text is not
  // such an object at all.
  static bool TryParse(std::string_view json, LocalizationData& out, std::string* error = nullptr);

 private:
  TextTable textMap;
  SpriteTable spriteMap;
};

}  // namespace GameFramework::Localization
