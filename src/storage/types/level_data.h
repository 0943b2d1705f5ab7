#pragma once
// Progress of one language and game mode inside the player record.
#include <string>

namespace Lorvane::Player {

struct LevelData {
  int unlockLevel = 0;           // first level not yet passed (0-based)
  int unlockQuestion = 0;        // questions of the unlock level answered right in this run
  int unlockLevelFailCount = 0;  // failures since the unlock level last advanced
  int currentLevel = 0;          // the selected level
  std::string hintWord;          // kept for the reminder notification

  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("unlockLevel", s.unlockLevel);
    field("unlockQuestion", s.unlockQuestion);
    field("unlockLevelFailCount", s.unlockLevelFailCount);
    field("currentLevel", s.currentLevel);
    field("hintWord", s.hintWord);
  }
  bool operator==(const LevelData&) const = default;
};

}  // namespace Lorvane::Player
