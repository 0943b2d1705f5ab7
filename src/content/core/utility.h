#pragma once
// Small content helpers: the "|" item separator of a cell (with "\|" as the
// escaped bar) and the randomised copies of questions the game plays.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/core/common_question.h"
#include "content/core/riddles/riddles_question.h"

namespace Lorvane::Core {

class Utility {
 public:
  static constexpr char dataSeparator = '|';

  // Items of a cell: split at "|" unless the bar follows a backslash (which
  // is dropped). An empty cell gives no items; a trailing bar an empty item.
  static std::vector<std::string> Split(std::string_view text);
  // The inverse of Split for items that do not end in a backslash.
  static std::string Join(const std::vector<std::string>& items);

  // A plain multiple-choice copy holding the same option objects in a fresh
  // random order (each option sorted by a new random 128-bit key from
  // Engine::Random). Main thread only: it draws from the global generator.
  static std::shared_ptr<CommonQuestion> NewRandomOptionQuestion(const CommonQuestion& question);
  // A copy whose Key letters are in a fresh random order, drawn the same way.
  // Letters are whole characters, so a letter outside ASCII stays intact.
  static std::shared_ptr<Riddles::RiddlesQuestion> NewRandomLetterQuestion(const Riddles::RiddlesQuestion& question);
};

}  // namespace Lorvane::Core
