/*
 * Chooses the default data folder from the environment, where an empty variable counts as unset,
 * and creates the folders on request.
 */
#include "engine/paths.h"

#include <cstdlib>

namespace Engine {

std::filesystem::path Paths::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "lorvane";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "lorvane";
  return "lorvane-data";
}

bool Paths::EnsureDataDir(std::string* error) {
  std::error_code ec;
  // Creates missing parents too, so dataDir_ itself comes with it.
  std::filesystem::create_directories(PersistentDataPath(), ec);
  if (ec && error) *error = dataDir_.string() + ": " + ec.message();
  return !ec;
}

}  // namespace Engine
