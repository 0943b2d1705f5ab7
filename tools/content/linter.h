#pragma once
// Checks the content sources before they are packed: every question can be
// played as written, level numbering groups rows as intended, riddles can be
// solved from their letters, daily-challenge picks exist, texts fit their
// buttons, and the configuration agrees with the files that are present.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/shared_types.h"

namespace Lorvane::ContentTool {

class Linter {
 public:
  using Language = GameFramework::Localization::Language;

  struct Finding {
    std::string file;
    int line = 0;  // 0: the file as a whole
    bool error = true;
    std::string message;
    // "file:line: message", warnings with "warning: " before the message.
    std::string ToString() const;
  };

  // Longest texts, in characters, that fit their places in the game and
  // riddles screens; keep them in step with those templates.
  struct Limits {
    std::size_t questionText = 150;
    std::size_t option = 40;  // the items joined with ","
    std::size_t riddleText = 200;
    std::size_t riddleAnswer = 10;  // one slot per letter across the screen
    std::size_t riddleKey = 16;     // two rows of tiles
  };

  explicit Linter(std::filesystem::path source) : source_(std::move(source)) {}
  Linter(std::filesystem::path source, Limits limits) : source_(std::move(source)), limits_(limits) {}

  // Runs every check over the source folder.
  const std::vector<Finding>& Run();
  // Checks one level file's text; `file` names it in the findings.
  void CheckLevelFile(const std::string& file, std::string_view text, Language language, GameMode mode);

  const std::vector<Finding>& Findings() const { return findings_; }
  int Errors() const;
  int Warnings() const;

 private:
  void CheckDailyChallenge(const std::string& file, std::string_view text, Language language);
  void CheckConfig();
  void Add(const std::string& file, int line, bool error, std::string message);

  std::filesystem::path source_;
  Limits limits_{};
  std::vector<Finding> findings_;
  // What the level files hold, for the cross-file checks.
  std::map<Language, std::map<GameMode, int>> levelCounts_;
  std::map<Language, int> normalQuestionCounts_;
};

}  // namespace Lorvane::ContentTool
