#pragma once
// Every level of one language and mode, grouped into chapters.
#include <vector>

#include "content/core/chapter.h"

namespace Lorvane::Core {

class Collection {
 public:
  std::vector<Chapter>& Chapters() { return chapters; }
  const std::vector<Chapter>& Chapters() const { return chapters; }

 private:
  std::vector<Chapter> chapters;
};

}  // namespace Lorvane::Core
