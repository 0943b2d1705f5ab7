#pragma once
// A riddle whose answer word is built from the letters of Key.
#include <string>

#include "content/core/question.h"

namespace Lorvane::Core::Riddles {

class RiddlesQuestion : public Question {
 public:
  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  const std::string& Answer() const { return answer; }
  void SetAnswer(std::string value) { answer = std::move(value); }
  // The letters offered on the board, as one string.
  const std::string& Key() const { return key; }
  void SetKey(std::string value) { key = std::move(value); }

 private:
  std::string text;
  std::string answer;
  std::string key;
};

}  // namespace Lorvane::Core::Riddles
