#pragma once
// The row of answer slots. A slot shows the pool letter placed in it; its
// tile taps take the letter back out. The clear button sits at the end of
// the row and empties every slot that is not locked in.
#include <optional>
#include <string>

#include "frame/event_list.h"
#include "screens/riddles/riddles_letter_area.h"
#include "ui/button_controller.h"

namespace Lorvane::Screens {

class RiddlesWordArea : public RiddlesLetterArea {
 public:
  // A slot is a pool tile scaled to 100 units.
  static constexpr float slotScale = 0.71428573f;

  // Bound from the template: where the clear button goes, and the button.
  Engine::Handle<Engine::Node> clear;
  Engine::Handle<UI::ButtonController> clearButton;

  // A letter was shown in a slot.
  GameFramework::Event<>& OnAddLetterItem() { return onAddLetterItem; }

  // Builds the slots for the game area's word and re-places its recorded letters.
  void GenerateUI();
  // Shows `letter` in `slot` (tile Normal, background Normal).
  void AddLetter(int slot, const std::string& letter, bool immediate);
  void RemoveLetter(int slot, bool immediate);
  void FixLetter(int slot, bool immediate);
  void MarkWrong(int slot);
  void UpdateLine(std::optional<int> lineIndex);
  // Moves the clear button onto its anchor.
  void MoveClearButton(bool immediate);

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  GameFramework::Event<> onAddLetterItem;
  GameFramework::Connection clearConnection;
  Engine::TweenPtr clearTween;
};

}  // namespace Lorvane::Screens
