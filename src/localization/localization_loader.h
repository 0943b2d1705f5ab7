#pragma once
// Loads every known language's text table and image atlas into the
// localization system (the loading screen runs it once before the home
// screen opens). A language whose table or atlas is missing, or whose table
// cannot be read, keeps no tables; the others still load.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "frame/shared_types.h"

namespace Engine {
class SpriteAtlas;
}
namespace GameFramework::Localization {
class LocalizationSystem;
}

namespace Lorvane::Localization {

class LocalizationLoader {
 public:
  using Language = GameFramework::Localization::Language;
  using TextLoader = std::function<bool(Language, std::string&)>;
  using AtlasLoader = std::function<bool(Language, std::shared_ptr<Engine::SpriteAtlas>&)>;

  // Without loaders the packaged resources are read
  // (Lorvane/Localizations/Texts/<Language>, .../Sprites/<Language>).
  static void LoadAll(GameFramework::Localization::LocalizationSystem& system, TextLoader texts = {},
                      AtlasLoader atlases = {});
  // The table name of an atlas image: a copy's "(Clone)" suffix (seven
  // characters) is removed; other names are kept whole.
  static std::string ImageName(std::string_view atlasName);
};

}  // namespace Lorvane::Localization
