#pragma once
// Where the content sources live under assets/ and what the packed form of
// each is called.
#include <filesystem>
#include <optional>
#include <string>

#include "frame/shared_types.h"

namespace Lorvane::ContentTool {

class ContentLayout {
 public:
  using Language = GameFramework::Localization::Language;

  struct LevelFile {
    Language language;
    GameMode mode;
  };

  // Relative path of the configuration source and of its packed form.
  static constexpr const char* kConfigSource = "Lorvane/Configs/Config.json";
  static constexpr const char* kConfigPacked = "Lorvane/Configs/Config";

  // "Lorvane/Levels/<Language>/<Mode>/Level.csv" (relative, '/' separated).
  static bool IsLevelSource(const std::string& relative);
  // The language and mode of a level source; throws std::runtime_error when
  // a folder name is not a Language or GameMode member.
  static LevelFile ParseLevelSource(const std::string& relative);
  static std::string LevelSource(Language language, GameMode mode);
  // "Lorvane/DailyChallengLevels/<Language>/Level.<ext>".
  static bool IsDailyChallengeSource(const std::string& relative, Language& language);

  static std::optional<Language> ParseLanguage(std::string_view name);
  static std::optional<GameMode> ParseMode(std::string_view name);
};

}  // namespace Lorvane::ContentTool
