#pragma once
// Every packaged resource the game reads, by name. Enum segments are member
// names ("English", "Normal", "Home"). The A/B forms go through the resolver
// the A/B group manager installs; until then (and in this build) they name
// the same resources as the plain forms.
#include <functional>
#include <string>
#include <string_view>

#include "frame/shared_types.h"
#include "storage/framework/path.h"
#include "storage/types/background_type.h"
#include "storage/types/game_area_type.h"

namespace Lorvane::Storage {

class ResourcePath {
 public:
  using PathArray = GameFramework::Storage::PathArray;
  using Language = GameFramework::Localization::Language;
  using ViewType = UI::View::ViewType;

  static constexpr const char* normalRoot = "Lorvane";
  static constexpr const char* contrastRoot = "LorvaneContrast";
  static constexpr const char* configFolder = "Configs";
  static constexpr const char* levelFolder = "Levels";
  static constexpr const char* localizationFolder = "Localizations";
  static constexpr const char* localizationTextFolder = "Texts";
  static constexpr const char* localizationSpriteFolder = "Sprites";
  static constexpr const char* templatesFolder = "Templates";
  static constexpr const char* backgroundFolder = "Background";
  static constexpr const char* viewFolder = "View";
  static constexpr const char* gameAreaFolder = "GameAreas";
  // Spelled as the packaged folder is (no "e" after "Challeng").
  static constexpr const char* dailyChallengeLevelFolder = "DailyChallengLevels";
  static constexpr const char* profileFolder = "Profile";
  static constexpr const char* idLibFolder = "IdLib";
  static constexpr const char* levelFileName = "Level";
  static constexpr const char* configFileName = "Config";
  static constexpr const char* validCharactersFileName = "ValidCharacters";

  // (language, isLevel, baseDirectory, baseContrastDirectory, relative segments) -> path.
  using ContrastResolver =
      std::function<PathArray(Language, bool, const std::string&, const std::string&, const PathArray&)>;
  // Installed by the A/B group manager; an empty resolver restores the
  // default (normal root followed by the relative segments).
  static void SetContrastResolver(ContrastResolver resolver);

  static PathArray ConfigPath();
  static PathArray GetLevelPath(Language language, GameMode mode, bool contrast);
  static PathArray GetLocalizationTextPath(Language language);
  static PathArray GetLocalizationSpritePath(Language language);
  static PathArray GetBackgroundPath(UI::BackgroundType type);
  static PathArray GetViewPath(ViewType type, std::string_view style);
  static PathArray GetContrastViewPath(ViewType type, std::string_view style);
  static PathArray GetGameAreaPath(UI::GameAreaType type);
  static PathArray GetDailyChallengeLevelPath(Language language);
  static PathArray GetValidCharactersPath();
  static PathArray GetIdLibPath(Language language);

  // The member name, or "{name}-{style}" when a style is given.
  static std::string GetViewName(ViewType type, std::string_view style);
};

}  // namespace Lorvane::Storage
