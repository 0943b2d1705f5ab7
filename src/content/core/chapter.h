#pragma once
// A chapter: up to ConstValue::chapterLevelCount levels.
#include <vector>

#include "content/core/level.h"

namespace Lorvane::Core {

class Chapter {
 public:
  std::vector<Level>& Levels() { return levels; }
  const std::vector<Level>& Levels() const { return levels; }

 private:
  std::vector<Level> levels;
};

}  // namespace Lorvane::Core
