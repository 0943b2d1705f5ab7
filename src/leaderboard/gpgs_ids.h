#pragma once
// The game service's leaderboard ids, one per language board. Each is a
// setting of the same name (so a build can point at its own boards), with a
// default of the local service's own.
#include <string>
#include <string_view>

#include "frame/shared_types.h"

namespace Lorvane::Leaderboard {

class GPGSIds {
 public:
  using Language = GameFramework::Localization::Language;

  // The setting name of a language's board, "leaderboard_<language>_level_passed";
  // Icelandic and any language without a board of its own use the English one.
  static std::string LevelPassedName(Language language);
  static std::string LevelPassed(Language language);
  // The value of a board setting, by its name.
  static std::string Get(std::string_view name);
};

}  // namespace Lorvane::Leaderboard
