/*
 * Moves records between objects and JSON text held in PlayerPrefs, and passes whole files to File
 * under the persistent folder. Saving dumps the record and stores the string; loading parses it
 * into a fresh record and sets unreadable text aside.
 */
#include "storage/framework/storage_system.h"

#include "engine/paths.h"
#include "frame/log_manager.h"
#include "storage/framework/file.h"
#include "storage/framework/player_prefs.h"

namespace GameFramework::Storage {

StorageSystem::StorageSystem() : persistentDataPath(Engine::Paths::PersistentDataPath().string()) {
  instance_ = this;
}

// Clears the pointer only while it still names this object, so destroying an older system leaves a
// newer one installed.
StorageSystem::~StorageSystem() {
  if (instance_ == this) instance_ = nullptr;
}

void StorageSystem::SaveStorageData(const StorageData& data, const PathArray& paths) {
  Json json;
  data.WriteJson(json);
  SaveStringStorageData(json.dump(), paths);
}

bool StorageSystem::TryLoadInto(StorageData& fresh, const PathArray& paths) {
  std::string text;
  if (!TryLoadStringStorageData(text, paths)) return false;
  // A throw can leave `fresh` half filled; TryLoadStorageData then drops it and `data` stays null.
  try {
    fresh.ReadJson(Json::parse(text));
    return true;
  } catch (const std::exception& e) {
    const std::string key = Path::GetPrefKey(paths);
    // Keep the text where nothing overwrites it; an earlier, different copy
    // is not replaced either.
    std::string corruptKey = CorruptKey(key);
    // Tries "K.corrupt", then "K.corrupt.2", "K.corrupt.3", until a key is free or already holds
    // this very text, so repeated loads of one bad text add no further copies.
    for (int n = 2; PlayerPrefs::HasKey(corruptKey); ++n) {
      std::string earlier;
      // A single segment joins to itself, so the finished key passes through unchanged.
      PlayerPrefs::TryGetPrefString(earlier, {corruptKey});
      if (earlier == text) break;
      corruptKey = CorruptKey(key) + "." + std::to_string(n);
    }
    // Must come before returning false, because the container then writes defaults over the
    // original key.
    SaveStringStorageData(text, {corruptKey});
    LogManager::LogError("Storage: the stored " + key + " cannot be read (" + e.what() + "); kept as " + corruptKey +
                             ", starting it from its defaults",
                         true);
    return false;
  }
}

void StorageSystem::SaveStringStorageData(const std::string& data, const PathArray& paths) {
  PlayerPrefs::SetPrefString(data, paths);
}

bool StorageSystem::TryLoadStringStorageData(std::string& data, const PathArray& paths) {
  return PlayerPrefs::TryGetPrefString(data, paths);
}

bool StorageSystem::SaveFile(std::string_view contents, const PathArray& paths) {
  return File::SaveFile(contents, persistentDataPath, paths);
}

bool StorageSystem::TryLoadFile(std::string& contents, const PathArray& hierarchy) {
  return File::TryLoadFile(contents, persistentDataPath, hierarchy);
}

}  // namespace GameFramework::Storage
