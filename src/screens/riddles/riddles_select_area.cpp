/*
 * Lays out the pool of letters and shows or hides single tiles and places by pool index.
 * GenerateUI first resets the tiles, then applies the recorded state on top: a placed letter hides
 * its tile, an erased one hides its place. Taps go to the game area with the tile's index.
 */
#include "screens/riddles/riddles_select_area.h"

#include <algorithm>

#include "engine/grid_layout_group.h"
#include "screens/riddles/riddles_game_area.h"

namespace Lorvane::Screens {

using Letter = RiddlesLetterItem::LetterState;
using Background = RiddlesLetterItem::Background;
using Place = RiddlesLetterBackground::BackgroundState;

void RiddlesSelectArea::GenerateUI() {
  if (!gameArea) return;
  const auto& pool = gameArea->SelectLetters();
  const auto& data = gameArea->RecoveryData();
  // Half of this goes to the grid below: 12 letters give 6, and the max keeps it at 1 for a pool
  // of 0 or 1.
  const int count = static_cast<int>(pool.size());
  Engine::Handle<RiddlesSelectArea> self(this);
  if (!EnsureCount(count, RiddlesLetterItem::size * itemScale, [self](int index) {
        if (self && self->gameArea) self->gameArea->ClickSelectItem(index);
      }))
    return;
  // Two rows.
  if (Engine::Node* row = layout.Get())
    if (auto* grid = row->GetComponent<Engine::GridLayoutGroup>()) grid->SetConstraintCount(std::max(1, count / 2));
  UsePlaces(count);
  for (int i = 0; i < count; ++i) {
    RiddlesLetterItem* item = Item(i);
    item->SetLetter(pool[i]);
    item->SetState(Letter::Normal, true);
    item->SetBackground(Background::Normal, true);
  }
  Fit();
  // Must follow the loop above, which sets each tile to Normal and would undo the hiding.
  for (int i = 0; i < count; ++i)
    if (gameArea->IsPlaced(i)) HideItem(i, true);
  for (int index : data.removeIndexs) HidePlace(index, true);
  // A place can still be hidden from an earlier build; it comes back unless its letter is erased
  // now. A Disable place is not touched here.
  for (int i = 0; i < count; ++i)
    if (auto* place = Place(i); place && place->State() == Place::Hide && !data.removeIndexs.contains(i))
      place->SetState(Place::Normal, true);
}

void RiddlesSelectArea::HideItem(int index, bool immediate) {
  if (RiddlesLetterItem* item = Item(index)) item->SetState(Letter::Hide, immediate);
}

void RiddlesSelectArea::ShowItem(int index, bool immediate) {
  if (RiddlesLetterItem* item = Item(index)) item->SetState(Letter::Normal, immediate);
}

void RiddlesSelectArea::HidePlace(int index, bool immediate) {
  if (RiddlesLetterBackground* place = Place(index)) place->SetState(Place::Hide, immediate);
}

}  // namespace Lorvane::Screens
