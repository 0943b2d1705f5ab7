#pragma once
// What the letter board asks of the tutorial and the game screen, set once
// by the owner of each answer. Unset links do nothing (the letter-removal
// step is never due), so the board works on its own.
#include <functional>

#include "frame/shared_types.h"
#include "storage/types/guide_type.h"

namespace Lorvane::Screens {

class RiddlesLinks {
 public:
  using GuideType = Strategy::Guide::GuideType;

  // Whether the tutorial's letter-removal step is due now (mode, level, question).
  std::function<bool(GameMode, int levelIndex, int questionIndex)> checkRiddlesRemove;
  // Cancels the tutorial's next step when its Time step is not complete.
  std::function<void()> cancelNextGuide;
  // Asks the game screen to show a tutorial step after `delay` seconds.
  std::function<void(GuideType, float delay)> showGuide;

  bool CheckRiddlesRemove(GameMode mode, int levelIndex, int questionIndex) const {
    return checkRiddlesRemove && checkRiddlesRemove(mode, levelIndex, questionIndex);
  }

  static RiddlesLinks& Current();
};

}  // namespace Lorvane::Screens
