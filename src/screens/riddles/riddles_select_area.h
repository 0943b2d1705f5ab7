#pragma once
// The pool of letters to build the word from, in two rows. A tile that is
// placed in a slot leaves its place empty; letters the eraser took away
// leave no place at all.
#include "screens/riddles/riddles_letter_area.h"

namespace Lorvane::Screens {

class RiddlesSelectArea : public RiddlesLetterArea {
 public:
  static constexpr float itemScale = 1.0f;

  // Builds the pool for the game area's letters and its recorded state.
  void GenerateUI();
  void HideItem(int index, bool immediate);
  void ShowItem(int index, bool immediate);
  // The place (and with it the tile) vanishes.
  void HidePlace(int index, bool immediate);
};

}  // namespace Lorvane::Screens
