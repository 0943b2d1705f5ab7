#pragma once
// Checks the localization text tables against what uses them: per language,
// the keys that view templates or code use but the table lacks, and the keys
// the table has that nothing uses. A key missing from English is an error
// (the game would show the template's placeholder text); everything else is
// a warning. Also reported: tables that cannot be read, entries that are not
// text, a table for no known language, and translations whose {n}
// placeholders differ from the English text.
//
// Keys are taken as used when they appear as
//   - "key" of a LocalizationText component, or a controller field whose
//     name ends in "Key", in any template under Lorvane/Templates;
//   - a string literal passed first to TryGetText / tryGetText / SetKey /
//     Text / ShowToast / showToast (after an optional language argument), or
//     assigned to a name ending in Key or Message, in the C++ sources.
// A table key also counts as used (not reported as unused) when it appears
// as any string literal of the sources, since code keeps keys in tables.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Lorvane::Localization {

class TableLint {
 public:
  struct Finding {
    std::string file;
    int line = 0;  // 0: the file as a whole
    bool error = true;
    std::string message;
    // "file:line: message", warnings with "warning: " before the message.
    std::string ToString() const;
  };

  // `assets`: the content source folder (holding Lorvane/...). `sources`:
  // the C++ source folder; empty means `assets`/../src when it exists.
  explicit TableLint(std::filesystem::path assets, std::filesystem::path sources = {});

  const std::vector<Finding>& Run();
  const std::vector<Finding>& Findings() const { return findings; }
  int Errors() const;
  int Warnings() const;

  // ---- the pieces (also for tests) ----
  static void CollectTemplateKeys(const nlohmann::json& node, std::set<std::string>& keys);
  static void CollectCodeKeys(std::string_view source, std::set<std::string>& keys);
  static void CollectStringLiterals(std::string_view source, std::set<std::string>& literals);

 private:
  void Add(const std::filesystem::path& file, int line, bool error, std::string message);
  std::string Relative(const std::filesystem::path& file) const;

  std::filesystem::path assets;
  std::filesystem::path sources;
  std::vector<Finding> findings;
};

}  // namespace Lorvane::Localization
