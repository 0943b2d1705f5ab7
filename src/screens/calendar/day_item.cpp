/*
 * Paints one calendar cell from a day's view data; the tile, number, number colour and check mark
 * are applied separately, so an unbound handle or out-of-range index skips just that part.
 */
#include "screens/calendar/day_item.h"

#include <string>

namespace Lorvane::UI::Calendar {

void DayItem::UpdateUI(const Strategy::DailyChallenge::CalendarViewData::Day& info) {
  day = info.day;
  background = info.background;
  if (Engine::Image* image = imageBackground.Get();
      image && background >= 0 && background < static_cast<int>(backgroundSprites.size()) &&
      backgroundSprites[background])
    image->SetSprite(backgroundSprites[background]);
  if (Engine::Text* text = textDay.Get()) {
    text->SetText(std::to_string(day));
    if (info.numberColour >= 0 && info.numberColour < static_cast<int>(numberColors.size()))
      text->SetColor(numberColors[info.numberColour]);
  }
  if (Engine::Node* mark = check.Get()) mark->SetActive(info.checked);
}

// Read back from the mark node itself, so an unbound mark counts as unchecked.
bool DayItem::Checked() const {
  const Engine::Node* mark = check.Get();
  return mark && mark->activeSelf();
}

}  // namespace Lorvane::UI::Calendar
