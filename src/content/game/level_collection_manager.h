#pragma once
// Loads the level files of a language in the background, one mode after the
// other, keeps the collections until the process ends and answers level
// look-ups and counts. The routine runs on the application controller; only
// the decipher-and-parse of one file runs on a worker thread.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "content/core/collection.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/text_asset.h"
#include "frame/event_list.h"
#include "frame/shared_types.h"

namespace Lorvane::Game {

class LevelCollectionManager {
 public:
  using Language = GameFramework::Localization::Language;
  using LevelRequest = Engine::Resources::Request<Engine::TextAsset>;
  // Starts the asynchronous load of one level file; a null request or an
  // empty asset means the file does not exist.
  using LevelLoader = std::function<std::shared_ptr<LevelRequest>(Language, GameMode)>;

  // Without a loader the files come from StorageSystem::LoadLevel
  // ("Lorvane/Levels/<Language>/<Mode>/Level").
  explicit LevelCollectionManager(LevelLoader loader = {});

  // Raised on the main thread when a language's load routine has finished,
  // also when some or all of its files were missing or unreadable.
  GameFramework::Event<Language>& OnLanguageLoaded() { return onLanguageLoaded; }

  // Loads the preferred language only; `languages` is not used.
  void StartLoadLevelCollection(Language preferredLanguage, const std::vector<Language>& languages,
                                std::function<void()> action = {});
  // Starts the load routine unless the language is loaded or loading (then
  // `action` is never called).
  void LoadLanguageData(Language language, std::function<void()> action = {});
  // True once the first mode of the language has been stored.
  bool IsLoadCompleted(Language language) const;
  // True while the language's load routine has started and not finished.
  bool IsLoadRunning(Language language) const;
  // Normal, plus Riddles for English.
  std::set<GameMode> GetGameModes(Language language) const;
  // The enabled languages of the configuration, in its order (empty without
  // an installed configuration).
  std::vector<Language> GetLoadLanguages() const;

  bool TryGetLevelCollection(Language language, GameMode mode, std::shared_ptr<const Core::Collection>& collection) const;
  // The Normal collection.
  bool TryGetLevelCollection(Language language, std::shared_ptr<const Core::Collection>& collection) const;
  // 4 × the chapters of the stored collection; logs "<Language> levels
  // missing." and gives 0 when none is stored.
  int GetLevelCount(Language language, GameMode mode) const;
  static int GetLevelCount(const Core::Collection& collection);
  // `level` points into the stored collection, null when false.
  bool TryGetLevel(Language language, GameMode mode, int levelIndex, const Core::Level*& level) const;
  static bool TryGetLevel(const Core::Collection& collection, int levelIndex, const Core::Level*& level);
  // No Bible content is loaded: always false with an empty result.
  bool TryGetBibleCollection(std::shared_ptr<const Core::Collection>& collection) const;
  bool TryGetBibleCollection(Language language, std::shared_ptr<const Core::Collection>& collection) const;

 private:
  Engine::Routine LoadLanguageRoutine(Language language, std::function<void()> action);
  void Store(Language language, GameMode mode, std::shared_ptr<const Core::Collection> collection);

  LevelLoader loader;
  std::map<Language, std::map<GameMode, std::shared_ptr<const Core::Collection>>> levelCollections;
  // Languages whose load has been started (never removed), with the routine.
  std::map<Language, Engine::RoutineId> loadRoutines;
  std::set<Language> runningLoads;
  GameFramework::Event<Language> onLanguageLoaded;
};

}  // namespace Lorvane::Game
