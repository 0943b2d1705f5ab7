#pragma once
// The multiple-choice question: a text with optional {n} placeholders and
// four options, the answer first, then the wrong ones in file order.
#include <string>
#include <vector>

#include "content/core/option.h"
#include "content/core/question.h"

namespace Lorvane::Core {

class CommonQuestion : public Question {
 public:
  // Not set by any reader; carried by the randomised copy.
  bool Fixed() const { return fixed; }
  void SetFixed(bool value) { fixed = value; }
  // The game screen prefixes the text with the localized word for "Tip".
  bool Tip() const { return tip; }
  void SetTip(bool value) { tip = value; }
  // Second column of math and Bible rows; carried, not shown.
  const std::string& Image() const { return image; }
  void SetImage(std::string value) { image = std::move(value); }
  // Math rows only; -1 elsewhere.
  int Difficulty() const { return difficulty; }
  void SetDifficulty(int value) { difficulty = value; }
  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  std::vector<OptionPtr>& Options() { return options; }
  const std::vector<OptionPtr>& Options() const { return options; }
  // Optional last column of spelling rows; carried, not read.
  std::vector<std::string>& Tags() { return tags; }
  const std::vector<std::string>& Tags() const { return tags; }
  // Not set by any reader; carried by the randomised copy.
  const std::string& Message() const { return message; }
  void SetMessage(std::string value) { message = std::move(value); }

  // The first option marked as the answer, or null.
  OptionPtr FindAnswer() const;

 private:
  bool fixed = false;
  bool tip = false;
  std::string image;
  int difficulty = -1;
  std::string text;
  std::vector<OptionPtr> options;
  std::vector<std::string> tags;
  std::string message;
};

}  // namespace Lorvane::Core
