/*
 * Finds the service id of a language's board in two steps: LevelPassedName builds the setting
 * name, and Get reads that setting with a default derived from the name itself. Both steps depend
 * on the same "leaderboard_" prefix, so a change to one must be matched in the other.
 */
#include "leaderboard/gpgs_ids.h"

#include <cctype>

#include "platform/settings.h"

namespace Lorvane::Leaderboard {

namespace {

using Language = GameFramework::Localization::Language;

// A language outside the listed cases also ends at false and so shares the English board.
bool HasOwnBoard(Language language) {
  switch (language) {
    case Language::English: case Language::Spanish: case Language::Portuguese: case Language::French:
    case Language::German: case Language::Italian: case Language::Polish: case Language::Russian:
    case Language::Arabic: case Language::Finnish: case Language::Danish: case Language::Thai:
    case Language::Vietnamese: case Language::Norwegian: case Language::Swedish: case Language::Czech:
    case Language::Dutch: case Language::Hungarian:
      return true;
    case Language::Icelandic:
      break;
  }
  return false;
}

}  // namespace

std::string GPGSIds::LevelPassedName(Language language) {
  std::string name(GameFramework::Localization::ToString(HasOwnBoard(language) ? language : Language::English));
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "leaderboard_" + name + "_level_passed";
}

std::string GPGSIds::LevelPassed(Language language) { return Get(LevelPassedName(language)); }

std::string GPGSIds::Get(std::string_view name) {
  // Default: 18 characters like the service's own ids, "LV" + the board's
  // first three letters + "LEVELPASSED00", e.g. LVENGLEVELPASSED00.
  std::string fallback;
  constexpr std::string_view prefix = "leaderboard_";
  // A name without the prefix, or with fewer than three characters after it, keeps an empty
  // default. For leaderboard_polish_level_passed the default becomes LVPOLLEVELPASSED00.
  if (name.starts_with(prefix) && name.size() >= prefix.size() + 3) {
    fallback = "LV";
    for (std::size_t i = 0; i < 3; ++i)
      fallback += static_cast<char>(std::toupper(static_cast<unsigned char>(name[prefix.size() + i])));
    fallback += "LEVELPASSED00";
  }
  return Platform::Settings::GetString(name, fallback);
}

}  // namespace Lorvane::Leaderboard
