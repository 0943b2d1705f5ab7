/*
 * Finds the answer by its flag, not its position, skipping null entries.
 */
#include "content/core/common_question.h"

namespace Lorvane::Core {

OptionPtr CommonQuestion::FindAnswer() const {
  for (const auto& option : options)
    if (option && option->IsAnswer()) return option;
  return nullptr;
}

}  // namespace Lorvane::Core
