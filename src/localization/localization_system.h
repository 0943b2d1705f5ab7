#pragma once
// The game's localization system: known languages from the configuration,
// the first-start language from the device, the chosen language kept in the
// settings record, and a cache of level counts per language and mode.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "localization/framework/localization_system.h"

namespace Lorvane::Configure::Configures {
class LocalizationConfigure;
}
namespace Lorvane::Game {
class LevelCollectionManager;
}
namespace Lorvane::Storage::StorageDatas {
class SettingsData;
}

namespace Lorvane::Localization {

class LocalizationSystem : public GameFramework::Localization::LocalizationSystem {
 public:
  using Language = GameFramework::Localization::Language;
  using LanguageInfo = GameFramework::Localization::LanguageInfo;
  // The settings record; null when there is none (then nothing is written).
  using SettingsProvider = std::function<Storage::StorageDatas::SettingsData*()>;
  using DeviceLanguageProvider = std::function<std::optional<Language>()>;

  LocalizationSystem(Language current, const std::vector<LanguageInfo>& languages);

  // Known languages: the enabled entries of the language list, in list order;
  // the default language becomes current.
  static std::shared_ptr<LocalizationSystem> Create(const Configure::Configures::LocalizationConfigure& configure);

  // Subscribes InitLanguage to the start-up controller's OnInitialized,
  // FirstInstallHandler to its OnFirstInstall, and LanguageChangedHandler to
  // OnLanguageChanged. The subscriptions end with this system.
  void Initialize(GameFramework::Event<>& onInitialized, GameFramework::Event<>& onFirstInstall);

  // First start: the device language when it has one (ignored when it is not
  // enabled), else the settings record's language.
  void FirstInstallHandler();
  // End of start-up: the settings record's language, or the language given
  // for this run (SetLanguageOverride), which is then not written.
  void InitLanguage();
  // Writes the new language to the settings record (saved with the next pass).
  void LanguageChangedHandler(GameFramework::Localization::LocalizationSystem* sender, const LanguageInfo& info);

  // Levels of a mode in the current language / in `language`. A count is
  // kept once the language's load has finished with a collection for that
  // mode; earlier answers (0 while loading or missing) are not kept, so a
  // count asked for too early never sticks.
  int GetLevelCount(Lorvane::GameMode mode);
  int GetLevelCount(Language language, Lorvane::GameMode mode);

  // ---- wiring (the registry sets these once) ----
  // Where level counts come from; without one every count is 0 (not kept).
  void SetLevelCollectionManager(Game::LevelCollectionManager* manager) { levelCollections = manager; }
  // Default: the registry's storage system's settings record.
  void SetSettingsProvider(SettingsProvider provider) { settings = std::move(provider); }
  // Default: DeviceLanguage::FromEnvironment.
  void SetDeviceLanguageProvider(DeviceLanguageProvider provider) { deviceLanguage = std::move(provider); }
  // `--language NAME`: the language of this run, made current by
  // InitLanguage without changing the stored choice. A language that is not
  // enabled is logged and the stored choice is used.
  void SetLanguageOverride(std::optional<Language> language) { languageOverride = language; }
  // The same from the command line's text: a member name or ISO code, any
  // case ("Arabic", "ar"). False (nothing changed) for a name that is no
  // language.
  bool SetLanguageOverride(std::string_view name);
  std::optional<Language> LanguageOverride() const { return languageOverride; }

 private:
  Storage::StorageDatas::SettingsData* Settings() const;

  std::map<Language, std::map<Lorvane::GameMode, int>> levelCountMap;
  Game::LevelCollectionManager* levelCollections = nullptr;
  SettingsProvider settings;
  DeviceLanguageProvider deviceLanguage;
  std::optional<Language> languageOverride;
  bool writeSettings = true;
  std::vector<GameFramework::Connection> subscriptions;
};

}  // namespace Lorvane::Localization
