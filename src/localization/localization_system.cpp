/*
 * Picks the language at start-up, stores later choices and answers level counts. Initialize
 * connects the two start-up handlers and the change handler. The start-up handlers only request a
 * language through SetCurrentLanguage; writing the record is left to the change handler, which
 * writeSettings can silence. Counts come from the level collection manager and are cached once
 * they are final.
 */
#include "localization/localization_system.h"

#include "content/configure/localization_configure.h"
#include "content/game/level_collection_manager.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "localization/device_language.h"
#include "storage/storage_datas/settings_data.h"
#include "storage/storage_system.h"

namespace Lorvane::Localization {

LocalizationSystem::LocalizationSystem(Language current, const std::vector<LanguageInfo>& languages)
    : GameFramework::Localization::LocalizationSystem(current, languages) {}

std::shared_ptr<LocalizationSystem> LocalizationSystem::Create(
    const Configure::Configures::LocalizationConfigure& configure) {
  std::vector<LanguageInfo> known;
  for (const auto& entry : configure.LanguageConfigures())
    if (entry.LanguageInfo().Enable()) known.push_back(entry.LanguageInfo());
  return std::make_shared<LocalizationSystem>(configure.DefaultLanguage(), known);
}

void LocalizationSystem::Initialize(GameFramework::Event<>& onInitialized, GameFramework::Event<>& onFirstInstall) {
  subscriptions.push_back(onInitialized.Connect([this] { InitLanguage(); }));
  subscriptions.push_back(onFirstInstall.Connect([this] { FirstInstallHandler(); }));
  subscriptions.push_back(
      OnLanguageChanged().Connect([this](GameFramework::Localization::LocalizationSystem* sender,
                                         const LanguageInfo& info) { LanguageChangedHandler(sender, info); }));
}

Storage::StorageDatas::SettingsData* LocalizationSystem::Settings() const {
  // A provider that is set has the last word, even when it returns null; the registry is asked
  // only without one.
  if (settings) return settings();
  auto* registry = SystemManager::Current();
  if (!registry || !registry->storageSystem) return nullptr;
  return &registry->storageSystem->UserData().Settings();
}

void LocalizationSystem::FirstInstallHandler() {
  const std::optional<Language> device = deviceLanguage ? deviceLanguage() : DeviceLanguage::FromEnvironment();
  // The record is read only when the device gives no language at all, not when it gives one that
  // is not enabled.
  if (device) {
    SetCurrentLanguage(*device);
  } else if (auto* record = Settings()) {
    SetCurrentLanguage(record->Language());
  }
}

void LocalizationSystem::InitLanguage() {
  if (languageOverride) {
    if (IsKnownLanguage(*languageOverride)) {
      // Off just for this call, so the change it causes is not stored, then on again so that later
      // choices in the same run are.
      writeSettings = false;
      SetCurrentLanguage(*languageOverride);
      writeSettings = true;
      return;
    }
    GameFramework::LogManager::LogError(std::string(GameFramework::Localization::ToString(*languageOverride)) +
                                        ": Language is not available.");
  }
  if (auto* record = Settings()) SetCurrentLanguage(record->Language());
}

bool LocalizationSystem::SetLanguageOverride(std::string_view name) {
  const auto language = DeviceLanguage::FromName(name);
  // An unknown name leaves an override given earlier in place.
  if (!language) return false;
  languageOverride = language;
  return true;
}

void LocalizationSystem::LanguageChangedHandler(GameFramework::Localization::LocalizationSystem*,
                                                const LanguageInfo& info) {
  if (!writeSettings) return;
  if (auto* record = Settings()) record->SetLanguage(info.Language());
}

int LocalizationSystem::GetLevelCount(Lorvane::GameMode mode) { return GetLevelCount(CurrentLanguage(), mode); }

int LocalizationSystem::GetLevelCount(Language language, Lorvane::GameMode mode) {
  // Looking up with find avoids adding empty entries for languages or modes that were merely asked
  // about.
  if (auto byLanguage = levelCountMap.find(language); byLanguage != levelCountMap.end())
    if (auto byMode = byLanguage->second.find(mode); byMode != byLanguage->second.end()) return byMode->second;
  if (!levelCollections) return 0;
  const int count = levelCollections->GetLevelCount(language, mode);
  std::shared_ptr<const Core::Collection> collection;
  // A count of 5 read while the load runs is returned but not stored; if the load ends with 8, the
  // next call returns and stores 8.
  if (levelCollections->IsLoadRunning(language) || !levelCollections->TryGetLevelCollection(language, mode, collection))
    return count;
  levelCountMap[language][mode] = count;
  return count;
}

}  // namespace Lorvane::Localization
