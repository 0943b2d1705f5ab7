/*
 * Loads a language's level files in a coroutine and answers look-ups from the collections it has
 * stored. LoadLanguageData starts the routine at most once per language; the routine takes the
 * modes in turn, waits for the file and then for its parse, and hands the result to Store.
 * loadRoutines records that a load was started, runningLoads that it is still going, and
 * levelCollections what can be looked up. Look-ups do not start a load; they fail until the mode
 * has been stored.
 */
#include "content/game/level_collection_manager.h"

#include <string>

#include "content/configure/configure_manager.h"
#include "content/utility.h"
#include "frame/application_controller.h"
#include "frame/const_value.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "frame/task_async_operation.h"
#include "storage/storage_system.h"

namespace Lorvane::Game {

namespace {

std::string Name(GameFramework::Localization::Language language) {
  return std::string(GameFramework::Localization::ToString(language));
}

}  // namespace

// In the initialiser `loader` names the parameter, which hides the member of the same name.
LevelCollectionManager::LevelCollectionManager(LevelLoader loader)
    : loader(loader ? std::move(loader) : LevelLoader(&Storage::StorageSystem::LoadLevel)) {}

void LevelCollectionManager::StartLoadLevelCollection(Language preferredLanguage, const std::vector<Language>&,
                                                      std::function<void()> action) {
  LoadLanguageData(preferredLanguage, std::move(action));
}

void LevelCollectionManager::LoadLanguageData(Language language, std::function<void()> action) {
  // The second test also covers a language whose load finished without storing anything: its
  // routine entry remains, so it is not loaded again.
  if (IsLoadCompleted(language) || loadRoutines.contains(language)) return;
  auto* host = GameFramework::ApplicationController::Instance();
  if (!host) {
    // Not recorded as started, so a later call can still load it.
    GameFramework::LogManager::LogError(Name(language) + " levels cannot be loaded: no application controller");
    return;
  }
  // Must come before StartRoutine. If the routine has no file to wait for, it could finish inside
  // that call and erase its entry; inserting afterwards would leave the language marked as
  // running.
  runningLoads.insert(language);
  loadRoutines[language] = 0;  // recorded before the routine's first step runs
  loadRoutines[language] = host->StartRoutine(LoadLanguageRoutine(language, std::move(action)));
}

// The parameters are values because the coroutine outlives the call that created it, and
// references could dangle. It uses members after each wait, so the manager must outlive it too.
Engine::Routine LevelCollectionManager::LoadLanguageRoutine(Language language, std::function<void()> action) {
  for (GameMode mode : GetGameModes(language)) {
    auto request = loader(language, mode);
    if (!request) continue;
    co_await request;
    if (!request->asset || request->asset->bytes.empty()) continue;

    // The worker gets its own copy of the bytes and touches nothing else.
    auto parse = GameFramework::TaskAsyncOperation<Core::Collection>::RunFunction(
        [bytes = request->asset->bytes, mode] { return Utility::Parse(bytes, mode); });
    co_await parse;
    if (parse->Failed()) {
      // A damaged file costs its mode only; the language still finishes.
      GameFramework::LogManager::LogError(Name(language) + " " + std::string(ToString(mode)) +
                                          " levels could not be read: " + parse->Error());
      continue;
    }
    // Storing happens here, after the wait, and not in the worker, so the map is not touched from
    // the worker thread and needs no lock.
    Store(language, mode, std::make_shared<const Core::Collection>(parse->Result()));
  }
  // Erased before the callbacks, so IsLoadRunning already answers false inside `action` and the
  // listeners. `action` runs before the event is raised.
  runningLoads.erase(language);
  if (action) action();
  onLanguageLoaded.Invoke(language);
}

void LevelCollectionManager::Store(Language language, GameMode mode, std::shared_ptr<const Core::Collection> collection) {
  // Creating this entry is what makes IsLoadCompleted true, even while a later mode is still
  // loading. It must therefore not be created for a mode that failed.
  auto& modes = levelCollections[language];
  modes.emplace(mode, std::move(collection));  // an existing collection stays
}

bool LevelCollectionManager::IsLoadCompleted(Language language) const { return levelCollections.contains(language); }

bool LevelCollectionManager::IsLoadRunning(Language language) const { return runningLoads.contains(language); }

std::set<GameMode> LevelCollectionManager::GetGameModes(Language language) const {
  std::set<GameMode> modes{GameMode::Normal};
  if (language == Language::English) modes.insert(GameMode::Riddles);
  return modes;
}

std::vector<LevelCollectionManager::Language> LevelCollectionManager::GetLoadLanguages() const {
  std::vector<Language> languages;
  auto* registry = SystemManager::Current();
  // Any link of this chain can be null, so each is tested before the next is followed.
  if (!registry || !registry->configureManager || !registry->configureManager->Config()) return languages;
  for (const auto& entry : registry->configureManager->Config()->Localization().LanguageConfigures()) {
    const auto& info = entry.LanguageInfo();
    // Disabled entries are dropped before the duplicate check, so they do not block a later
    // enabled entry of the same language.
    if (!info.Enable()) continue;
    // The first entry of a language wins, as in the localization system.
    bool seen = false;
    for (Language l : languages) seen = seen || l == info.Language();
    if (!seen) languages.push_back(info.Language());
  }
  return languages;
}

bool LevelCollectionManager::TryGetLevelCollection(Language language, GameMode mode,
                                                   std::shared_ptr<const Core::Collection>& collection) const {
  // Cleared first, so a failed look-up does not leave the caller with a collection from an earlier
  // call.
  collection.reset();
  auto byLanguage = levelCollections.find(language);
  if (byLanguage == levelCollections.end()) return false;
  auto byMode = byLanguage->second.find(mode);
  if (byMode == byLanguage->second.end()) return false;
  collection = byMode->second;
  return true;
}

bool LevelCollectionManager::TryGetLevelCollection(Language language,
                                                   std::shared_ptr<const Core::Collection>& collection) const {
  return TryGetLevelCollection(language, GameMode::Normal, collection);
}

int LevelCollectionManager::GetLevelCount(Language language, GameMode mode) const {
  std::shared_ptr<const Core::Collection> collection;
  if (!TryGetLevelCollection(language, mode, collection)) {
    GameFramework::LogManager::LogError(Name(language) + " levels missing.");
    return 0;
  }
  return GetLevelCount(*collection);
}

int LevelCollectionManager::GetLevelCount(const Core::Collection& collection) {
  // Each chapter counts as full, so this is the range of valid indexes rather than the number of
  // levels present: at four per chapter, 3 chapters give 12 even if one holds fewer.
  return ConstValue::chapterLevelCount * static_cast<int>(collection.Chapters().size());
}

bool LevelCollectionManager::TryGetLevel(Language language, GameMode mode, int levelIndex,
                                         const Core::Level*& level) const {
  level = nullptr;
  std::shared_ptr<const Core::Collection> collection;
  if (!TryGetLevelCollection(language, mode, collection)) return false;
  // The local pointer ends here, but the map still shares the collection and its entries are
  // neither replaced nor removed, so `level` stays valid as long as the manager lives.
  return TryGetLevel(*collection, levelIndex, level);
}

bool LevelCollectionManager::TryGetLevel(const Core::Collection& collection, int levelIndex, const Core::Level*& level) {
  level = nullptr;
  if (levelIndex < 0 || levelIndex >= GetLevelCount(collection)) return false;
  // With four levels per chapter, index 9 is chapter 9 / 4 = 2, position 9 % 4 = 1, both counted
  // from zero.
  const auto& chapter = collection.Chapters()[static_cast<std::size_t>(levelIndex / ConstValue::chapterLevelCount)];
  const auto position = static_cast<std::size_t>(levelIndex % ConstValue::chapterLevelCount);
  // A chapter may hold fewer levels than the count assumes; such a gap gives false, and the
  // indexes of later chapters do not shift.
  if (position >= chapter.Levels().size()) return false;
  level = &chapter.Levels()[position];
  return true;
}

bool LevelCollectionManager::TryGetBibleCollection(std::shared_ptr<const Core::Collection>& collection) const {
  collection.reset();
  return false;
}

bool LevelCollectionManager::TryGetBibleCollection(Language, std::shared_ptr<const Core::Collection>& collection) const {
  collection.reset();
  return false;
}

}  // namespace Lorvane::Game
