/*
 * Shows the answer word as a row of slots and keeps the clear button at its end. GenerateUI hides
 * the tiles, refills the recorded slots through AddLetter and FixLetter, and then sets the places
 * and the button. Taps on a slot or on the button go to the game area; this code only reads the
 * recorded data and never writes it.
 */
#include "screens/riddles/riddles_word_area.h"

#include "engine/layout_rebuilder.h"
#include "engine/tweens.h"
#include "screens/riddles/riddles_game_area.h"

namespace Lorvane::Screens {

using Letter = RiddlesLetterItem::LetterState;
using Background = RiddlesLetterItem::Background;
using Place = RiddlesLetterBackground::BackgroundState;

void RiddlesWordArea::OnInitialize() {
  Engine::Handle<RiddlesWordArea> self(this);
  if (UI::ButtonController* button = clearButton.Get())
    clearConnection = button->OnClick().Connect([self] {
      if (self && self->gameArea) self->gameArea->ClickClear();
    });
}

void RiddlesWordArea::GenerateUI() {
  if (!gameArea) return;
  const auto& word = gameArea->WordLetters();
  const auto& pool = gameArea->SelectLetters();
  const auto& data = gameArea->RecoveryData();
  const int count = static_cast<int>(word.size());
  Engine::Handle<RiddlesWordArea> self(this);
  if (!EnsureCount(count, RiddlesLetterItem::size * slotScale, [self](int index) {
        if (self && self->gameArea) self->gameArea->ClickWordItem(index);
      }))
    return;
  // The clear button's anchor follows the last slot.
  if (Engine::Node* anchor = clear.Get(); anchor && layout && anchor->parent() == layout.Get())
    anchor->SetAsLastSibling();
  UsePlaces(count);
  for (int i = 0; i < count; ++i) {
    RiddlesLetterItem* item = Item(i);
    // The hidden tile carries the word's own letter until AddLetter puts a pool letter in its
    // place.
    item->SetLetter(word[i]);
    item->SetState(Letter::Hide, true);
    item->SetBackground(Background::Normal, true);
  }
  Fit();
  // Each entry is a pool index, or nothing for an empty slot. With the pool A, B, C, the entries
  // 2, nothing, 0 show C in slot 0 and A in slot 2. The record may be shorter or longer than the
  // word, so both sizes bound the loop.
  for (int i = 0; i < count && i < static_cast<int>(data.fillLetters.size()); ++i) {
    const auto& fill = data.fillLetters[i];
    // An index outside the pool counts as an empty slot, and a lock recorded for that slot is
    // passed over with it.
    if (!fill || *fill < 0 || *fill >= static_cast<int>(pool.size())) continue;
    AddLetter(i, pool[*fill], true);
    // Comes after AddLetter, which sets the tile to Normal and would undo the lock.
    if (data.fixIndexs.contains(i)) FixLetter(i, true);
  }
  SetPlaces(Place::Hide, Place::Normal, true);
  MoveClearButton(true);
}

void RiddlesWordArea::AddLetter(int slot, const std::string& letter, bool immediate) {
  RiddlesLetterItem* item = Item(slot);
  if (!item) return;
  item->SetLetter(letter);
  item->SetState(Letter::Normal, immediate);
  item->SetBackground(Background::Normal, immediate);
  // Also fires for letters restored by GenerateUI, once for each refilled slot.
  onAddLetterItem();
}

void RiddlesWordArea::RemoveLetter(int slot, bool immediate) {
  if (RiddlesLetterItem* item = Item(slot)) {
    // The text is left alone, so the tile still shows its letter while it shrinks.
    item->SetState(Letter::Hide, immediate);
    item->SetBackground(Background::Normal, immediate);
  }
}

void RiddlesWordArea::FixLetter(int slot, bool immediate) {
  if (RiddlesLetterItem* item = Item(slot)) {
    item->SetState(Letter::Fixed, immediate);
    item->SetBackground(Background::Correct, immediate);
  }
}

void RiddlesWordArea::MarkWrong(int slot) {
  // The state does not change, so a Normal tile marked wrong can still be tapped out; AddLetter
  // and RemoveLetter clear the mark.
  if (RiddlesLetterItem* item = Item(slot)) item->SetBackground(Background::Wrong, false);
}

void RiddlesWordArea::UpdateLine(std::optional<int> lineIndex) {
  // Visits spare places as well, so at most one cursor stays on and an empty lineIndex turns them
  // all off.
  for (int i = 0; i < static_cast<int>(letterBackgrounds.size()); ++i)
    if (auto* place = Place(i)) place->SetShowLine(lineIndex && *lineIndex == i);
}

void RiddlesWordArea::MoveClearButton(bool immediate) {
  Engine::Node* anchor = clear.Get();
  Engine::Node* button = clearButton ? &clearButton->node() : nullptr;
  if (!anchor || !button || !button->parent()) return;
  // The anchor is read right after this; without the rebuild its position could still be that of
  // the earlier row.
  if (layout) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout.Get());
  const Engine::Vector2 target = anchor->rectTransform().worldRect().center();
  const Engine::Vector2 current = button->rectTransform().worldRect().center();
  const Engine::Vector2 scale = button->parent()->rectTransform().lossyScale();
  // Turns a world distance into the parent's units: 50 to the right under a parent scaled to 0.5
  // is a move of 100. An axis with zero scale does not move, which avoids dividing by zero.
  const Engine::Vector2 delta{scale.x != 0 ? (target.x - current.x) / scale.x : 0,
                              scale.y != 0 ? (target.y - current.y) / scale.y : 0};
  // The delta starts from where the button is now, so one caught in the middle of a move still
  // ends on the anchor.
  const Engine::Vector2 end = button->rectTransform().anchoredPosition() + delta;
  GameFramework::GameFrameworkBehaviour::KillTween(clearTween);
  if (immediate) {
    button->rectTransform().SetAnchoredPosition(end);
    return;
  }
  clearTween = Engine::Tweens::AnchorPos(*button, end, duration);
  clearTween->SetEase(Engine::Ease::InOutSine);
}

void RiddlesWordArea::OnDestroy() {
  clearConnection.Reset();
  KillTween(clearTween);
}

}  // namespace Lorvane::Screens
