/*
 * Builds and shows the places and tiles of one letter area. EnsureCount creates what is lacking,
 * UsePlaces sets how many count for the current word, Fit scales the row, and SetPlaces then moves
 * the used places between states. The place list and the tile list run in parallel, so one index
 * names both.
 */
#include "screens/riddles/riddles_letter_area.h"

#include <algorithm>

#include "engine/layout_rebuilder.h"
#include "frame/log_manager.h"

namespace Lorvane::Screens {

using State = RiddlesLetterBackground::BackgroundState;

RiddlesLetterItem* RiddlesLetterArea::Item(int index) const {
  return index >= 0 && index < static_cast<int>(letterItems.size()) ? letterItems[index].Get() : nullptr;
}

RiddlesLetterBackground* RiddlesLetterArea::Place(int index) const {
  return index >= 0 && index < static_cast<int>(letterBackgrounds.size()) ? letterBackgrounds[index].Get()
                                                                           : nullptr;
}

// Existing places keep the size and tap handler they were made with; the arguments apply to new
// ones only. Both lists grow together once place and tile exist, so a failure part-way leaves them
// equal in length.
bool RiddlesLetterArea::EnsureCount(int count, float placeSize, const std::function<void(int)>& onClick) {
  Engine::Node* parent = layout ? layout.Get() : &node();
  while (static_cast<int>(letterBackgrounds.size()) < count) {
    const int index = static_cast<int>(letterBackgrounds.size());
    std::vector<Engine::TemplateError> errors;
    Engine::Node* placeNode = letterBackgroundTemplate ? letterBackgroundTemplate->Instantiate(*parent, errors) : nullptr;
    auto* place = placeNode ? placeNode->GetComponent<RiddlesLetterBackground>() : nullptr;
    Engine::Node* itemNode =
        place && letterItemTemplate ? letterItemTemplate->Instantiate(place->Content(), errors) : nullptr;
    auto* item = itemNode ? itemNode->GetComponent<RiddlesLetterItem>() : nullptr;
    if (!place || !item) {
      GameFramework::LogManager::LogError("Letter board templates missing.");
      return false;
    }
    placeNode->SetName("Letter" + std::to_string(index));
    placeNode->rectTransform().SetSize({placeSize, placeSize});
    if (Engine::LayoutElement* e = place->layoutElement.Get()) {
      e->SetPreferredWidth(placeSize);
      e->SetPreferredHeight(placeSize);
    }
    itemNode->SetName("Item");
    itemNode->rectTransform().Stretch();
    place->Initialize();
    item->Initialize();
    Engine::Handle<RiddlesLetterArea> self(this);
    // The index is captured by value and a tile keeps it for life. The handle guards against a tap
    // arriving after the area is gone.
    item->onClick = [self, index, onClick] {
      if (self && onClick) onClick(index);
    };
    letterBackgrounds.emplace_back(place);
    letterItems.emplace_back(item);
  }
  return true;
}

void RiddlesLetterArea::UsePlaces(int count) {
  // The minimum keeps usedCount within the list when fewer places were built than asked for.
  usedCount = std::min(count, static_cast<int>(letterBackgrounds.size()));
  for (int i = 0; i < static_cast<int>(letterBackgrounds.size()); ++i)
    if (auto* place = Place(i)) place->SetState(i < usedCount ? State::Hide : State::Disable, true);
}

void RiddlesLetterArea::Fit() {
  Engine::Node* row = layout.Get();
  if (!row) return;
  row->rectTransform().SetLocalScale(1.0f);
  // The row is measured right after a forced layout, or its size could still be that of the
  // previous word.
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
  const Engine::Rect rowRect = row->rectTransform().rect();
  const Engine::Rect areaRect = rectTransform().rect();
  float scale = rowRect.width > 0 ? std::min(areaRect.width / rowRect.width, 1.0f) : 1.0f;
  // A long pool in a short area must not spill over its neighbours either.
  if (rowRect.height > 0 && areaRect.height > 0) scale = std::min(scale, areaRect.height / rowRect.height);
  // The tighter side wins: a row of 800 by 300 in an area of 600 by 150 gives 0.75 for width, 0.5
  // for height, and ends at 0.5.
  row->rectTransform().SetLocalScale(scale);
}

float RiddlesLetterArea::FitScale() const {
  Engine::Node* row = layout.Get();
  return row ? row->rectTransform().localScale().x : 1.0f;
}

void RiddlesLetterArea::SetPlaces(State from, State to, bool immediate) {
  for (int i = 0; i < usedCount; ++i)
    if (auto* place = Place(i); place && place->State() == from) place->SetState(to, immediate);
}

}  // namespace Lorvane::Screens
