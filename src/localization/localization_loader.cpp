/*
 * Fills the localization system one known language at a time. The text and atlas are fetched, the
 * text is parsed into a data object, the atlas images are added to it, and the finished object is
 * moved into the system. A failure before that last step is logged and skips only that language.
 */
#include "localization/localization_loader.h"

#include "engine/sprite_atlas.h"
#include "frame/log_manager.h"
#include "localization/framework/localization_data.h"
#include "localization/framework/localization_system.h"
#include "storage/storage_system.h"

namespace Lorvane::Localization {

std::string LocalizationLoader::ImageName(std::string_view atlasName) {
  static constexpr std::string_view kCopySuffix = "(Clone)";
  if (atlasName.ends_with(kCopySuffix)) atlasName.remove_suffix(kCopySuffix.size());
  return std::string(atlasName);
}

void LocalizationLoader::LoadAll(GameFramework::Localization::LocalizationSystem& system, TextLoader texts,
                                 AtlasLoader atlases) {
  using GameFramework::LogManager;
  // Each default replaces only its own empty loader, so a caller may supply just one.
  if (!texts) texts = &Storage::StorageSystem::TryLoadLocalizationText;
  if (!atlases) atlases = &Storage::StorageSystem::TryLoadLocalizationSprite;
  for (const auto& info : system.GetKnownLanguages()) {
    const Language language = info.Language();
    const std::string name(GameFramework::Localization::ToString(language));
    std::string text;
    std::shared_ptr<Engine::SpriteAtlas> atlas;
    // The atlas is not requested when the text fails, and a null atlas counts as missing even if
    // its loader reports success.
    if (!texts(language, text) || !atlases(language, atlas) || !atlas) {
      LogManager::Log(name + " localization tables missing.", true);
      continue;
    }
    GameFramework::Localization::LocalizationData data;
    std::string problem;
    if (!GameFramework::Localization::LocalizationData::TryParse(text, data, &problem)) {
      LogManager::LogError(name + " localization text unreadable: " + problem);
      continue;
    }
    // Parsing can succeed and still report a problem; the table is used all the same.
    if (!problem.empty()) LogManager::LogError(name + " localization text: " + problem);
    for (const auto& atlasName : atlas->names()) {
      // "arrow" and "arrow(Clone)" share the key "arrow", but the atlas is asked by the full name.
      std::string key = ImageName(atlasName);
      if (data.SpriteMap().contains(key)) continue;  // the first image of a name wins
      if (auto sprite = atlas->GetSprite(atlasName)) data.SpriteMap().emplace(std::move(key), std::move(sprite));
    }
    system.UpdateLocalizationData(language, std::move(data));
  }
}

}  // namespace Lorvane::Localization
