#pragma once
// One answer option of a multiple-choice question. Its items fill the
// question's numbered placeholders in order; a plain answer has one item.
#include <memory>
#include <string>
#include <vector>

namespace Lorvane::Core {

class Option {
 public:
  Option() = default;
  Option(bool isAnswer, std::vector<std::string> items) : isAnswer(isAnswer), items(std::move(items)) {}

  bool IsAnswer() const { return isAnswer; }
  void SetIsAnswer(bool value) { isAnswer = value; }
  std::vector<std::string>& Items() { return items; }
  const std::vector<std::string>& Items() const { return items; }

 private:
  bool isAnswer = false;
  std::vector<std::string> items;
};

// Options are shared: a randomised copy of a question holds the very same
// option objects, so an answer found in the copy is the original's.
using OptionPtr = std::shared_ptr<Option>;

}  // namespace Lorvane::Core
