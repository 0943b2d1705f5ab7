/*
 * Connects the SetPref and TryGetPref templates to the engine store. Each typed method passes a
 * lambda for its engine call, and the template joins the segments into the key before calling it.
 */
#include "storage/framework/player_prefs.h"

#include "engine/prefs.h"

namespace GameFramework::Storage {

void PlayerPrefs::SetPrefInt(int value, const PathArray& paths) {
  SetPref<int>(value, [](const std::string& k, const int& v) { Engine::Prefs::SetInt(k, v); }, paths);
}

void PlayerPrefs::SetPrefString(const std::string& value, const PathArray& paths) {
  SetPref<std::string>(
      value, [](const std::string& k, const std::string& v) { Engine::Prefs::SetString(k, v); }, paths);
}

// TryGetPref checks the key before reading, so a stored 0 returns true and an absent key returns
// false, though both leave `value` at 0.
bool PlayerPrefs::TryGetPrefInt(int& value, const PathArray& paths) {
  return TryGetPref<int>(value, [](const std::string& k, const int& d) { return Engine::Prefs::GetInt(k, d); }, paths);
}

bool PlayerPrefs::TryGetPrefString(std::string& value, const PathArray& paths) {
  return TryGetPref<std::string>(
      value, [](const std::string& k, const std::string& d) { return Engine::Prefs::GetString(k, d); }, paths);
}

bool PlayerPrefs::HasPref(const PathArray& paths) { return Engine::Prefs::HasKey(Path::GetPrefKey(paths)); }
bool PlayerPrefs::HasKey(const std::string& key) { return Engine::Prefs::HasKey(key); }

}  // namespace GameFramework::Storage
