#pragma once
// Build and deployment settings: hosts, tokens, ids, keys. Defaults come from
// settings.json in the packed assets, a player's <data-dir>/settings.json
// overrides them, and LORVANE_<NAME> environment variables override both
// (NAME upper-cased, e.g. LORVANE_SECRET_KEY for "secret_key"). Values are
// never logged, since some are secrets.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Lorvane::Platform {

class Settings {
 public:
  // Reads both files (a missing file is fine; a malformed one is reported in
  // `error` and skipped) and remembers them; environment variables are read
  // on every lookup so tests can set them.
  static bool Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& overridesFile,
                   std::string* error = nullptr);
  static void Clear();
  // Sets a value in memory (tests).
  static void Set(std::string name, std::string value);

  static std::optional<std::string> Find(std::string_view name);
  static std::string GetString(std::string_view name, std::string_view fallback = {});
  static long GetInt(std::string_view name, long fallback);
  static double GetDouble(std::string_view name, double fallback);
  static bool GetBool(std::string_view name, bool fallback);

 private:
  static std::map<std::string, std::string, std::less<>>& Values();
};

}  // namespace Lorvane::Platform
