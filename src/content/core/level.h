#pragma once
// One level: its questions in file order (three for Normal, one for Riddles).
#include <vector>

#include "content/core/question.h"

namespace Lorvane::Core {

class Level {
 public:
  std::vector<QuestionPtr>& Questions() { return questions; }
  const std::vector<QuestionPtr>& Questions() const { return questions; }

 private:
  std::vector<QuestionPtr> questions;
};

}  // namespace Lorvane::Core
