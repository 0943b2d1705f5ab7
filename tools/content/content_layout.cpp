/*
 * Recognises content files by their relative path and builds the path of a level file from a
 * language and a mode. The checks split the path at each '/' and compare the parts by position, so
 * it must start at the content root. Language and mode names are looked up in the shared name
 * tables.
 */
#include "content_layout.h"

#include <stdexcept>
#include <vector>

namespace Lorvane::ContentTool {

namespace {
// Empty parts are kept: "a//b" gives three parts, and an empty path gives one empty part.
std::vector<std::string> Segments(const std::string& relative) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : relative) {
    if (c == '/') {
      parts.push_back(part);
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  parts.push_back(part);
  return parts;
}
}  // namespace

std::optional<ContentLayout::Language> ContentLayout::ParseLanguage(std::string_view name) {
  return GameFramework::Localization::kLanguageNames.Parse(name);
}

std::optional<GameMode> ContentLayout::ParseMode(std::string_view name) { return kGameModeNames.Parse(name); }

// Does not judge the language and mode folders, so a misspelt name still reaches ParseLevelSource
// and its error message.
bool ContentLayout::IsLevelSource(const std::string& relative) {
  const auto parts = Segments(relative);
  return parts.size() == 5 && parts[0] == "Lorvane" && parts[1] == "Levels" && parts[4] == "Level.csv";
}

// Expects a path that IsLevelSource accepted; with fewer than four parts, at() throws
// std::out_of_range.
ContentLayout::LevelFile ContentLayout::ParseLevelSource(const std::string& relative) {
  const auto parts = Segments(relative);
  auto language = ParseLanguage(parts.at(2));
  if (!language) throw std::runtime_error("\"" + parts[2] + "\" is not a language name");
  auto mode = ParseMode(parts.at(3));
  if (!mode) throw std::runtime_error("\"" + parts[3] + "\" is not a game mode name");
  return {*language, *mode};
}

std::string ContentLayout::LevelSource(Language language, GameMode mode) {
  return "Lorvane/Levels/" + std::string(GameFramework::Localization::ToString(language)) + "/" +
         std::string(ToString(mode)) + "/Level.csv";
}

bool ContentLayout::IsDailyChallengeSource(const std::string& relative, Language& language) {
  const auto parts = Segments(relative);
  if (parts.size() != 4 || parts[0] != "Lorvane" || parts[1] != "DailyChallengLevels") return false;
  // "Level" and "Level.json" pass, "Levels.json" does not.
  if (parts[3].rfind("Level", 0) != 0 || (parts[3].size() > 5 && parts[3][5] != '.')) return false;
  auto parsed = ParseLanguage(parts[2]);
  if (!parsed) return false;
  // Written only on success; on false the caller's value is left as it was.
  language = *parsed;
  return true;
}

}  // namespace Lorvane::ContentTool
