#pragma once
// What the slot row and the letter pool share: a list of places, each with
// its tile, built from two templates and grown as needed but never shrunk
// (spare places of a longer earlier word are disabled, not destroyed), laid
// out by the layout node and scaled down to fit the area's width.
#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/template.h"
#include "frame/game_framework_behaviour.h"
#include "screens/riddles/riddles_letter_background.h"
#include "screens/riddles/riddles_letter_item.h"

namespace Lorvane::Screens {

class RiddlesGameArea;

class RiddlesLetterArea : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float duration = 0.25f;

  // Bound from the template.
  std::shared_ptr<Engine::Template> letterItemTemplate;
  std::shared_ptr<Engine::Template> letterBackgroundTemplate;
  // The row or grid the places go in (a layout group with a size fitter).
  Engine::Handle<Engine::Node> layout;

  // Set by the game area before it initialises the area.
  RiddlesGameArea* gameArea = nullptr;

  std::vector<Engine::Handle<RiddlesLetterBackground>> letterBackgrounds;
  std::vector<Engine::Handle<RiddlesLetterItem>> letterItems;

  // Null outside the lists.
  RiddlesLetterItem* Item(int index) const;
  RiddlesLetterBackground* Place(int index) const;
  // Places in use for the current word (the rest are spares).
  int UsedCount() const { return usedCount; }
  // The scale the layout got to fit the area (1 when it fits).
  float FitScale() const;

  // Every used place in `from` goes to `to`, animated unless `immediate`.
  void SetPlaces(RiddlesLetterBackground::BackgroundState from, RiddlesLetterBackground::BackgroundState to,
                 bool immediate);

 protected:
  // Grows both lists to `count`; each new tile's tap calls `onClick(index)`.
  // Places get `placeSize` units a side. False when a template fails.
  bool EnsureCount(int count, float placeSize, const std::function<void(int)>& onClick);
  // Uses the first `count` places (Hide at once) and disables the spares at once.
  void UsePlaces(int count);
  // Lays the layout out and scales it down to fit the area (never up).
  void Fit();

  int usedCount = 0;
};

}  // namespace Lorvane::Screens
