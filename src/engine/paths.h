#pragma once
// Where the player's data lives: one folder holding prefs.db and files/
// (the persistent data folder). Set once at start-up from --data-dir.
#include <filesystem>

namespace Engine {

class Paths {
 public:
  // $XDG_DATA_HOME/lorvane, else ~/.local/share/lorvane, else ./lorvane-data.
  static std::filesystem::path DefaultDataDir();
  static void SetDataDir(std::filesystem::path dir) { dataDir_ = std::move(dir); }
  static const std::filesystem::path& DataDir() { return dataDir_; }
  // <data-dir>/files
  static std::filesystem::path PersistentDataPath() { return dataDir_ / "files"; }
  // Creates the data folder and files/; false when that is impossible.
  static bool EnsureDataDir(std::string* error = nullptr);

 private:
  static inline std::filesystem::path dataDir_ = "lorvane-data";
};

}  // namespace Engine
