/*
 * Keeps a gift's index and info and redraws through the subclass's Rebuild; the click handler
 * reads boxIndex at tap time, so a later SetInfo needs no new connection.
 */
#include "screens/calendar/gift_box_base.h"

namespace Lorvane::UI::Calendar {

void GiftBoxBase::OnInitialize() {
  if (UI::ButtonController* b = button.Get()) clickConnection = b->OnClick().Connect([this] { onClick(boxIndex); });
}

void GiftBoxBase::SetInfo(int index, const CollectInfo& info) {
  Initialize();
  boxIndex = index;
  collectInfo = info;
  Rebuild();
}

void GiftBoxBase::OnDestroy() { clickConnection.Reset(); }

}  // namespace Lorvane::UI::Calendar
