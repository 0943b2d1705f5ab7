#pragma once
// The configured number of levels of each mode of one language. Read but not
// used for play: the game counts the levels of the loaded collections.
#include <vector>

#include "frame/shared_types.h"

namespace Lorvane::Configure::Configures {

class LanguageLevelConfigure {
 public:
  class GameModeConfigure {
   public:
    GameModeConfigure() = default;
    GameModeConfigure(GameMode mode, int count) : mode(mode), count(count) {}
    GameMode Mode() const { return mode; }
    int Count() const { return count; }
    bool operator==(const GameModeConfigure&) const = default;

   private:
    GameMode mode = GameMode::Normal;
    int count = 0;
  };

  LanguageLevelConfigure() = default;
  explicit LanguageLevelConfigure(std::vector<GameModeConfigure> modes) : modes(std::move(modes)) {}
  const std::vector<GameModeConfigure>& Modes() const { return modes; }
  bool operator==(const LanguageLevelConfigure&) const = default;

 private:
  std::vector<GameModeConfigure> modes;
};

}  // namespace Lorvane::Configure::Configures
