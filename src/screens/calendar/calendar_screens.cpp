/*
 * Binds the calendar's component names to their C++ types and lists the fields a template fills in
 * for each. Parts marked optional may be absent from a template, and the controller tests those
 * handles before use. The names and field strings are what templates refer to, so changing one
 * here means changing the templates too.
 */
#include "engine/component_registry.h"
#include "screens/calendar/calendar_view_controller.h"
#include "screens/calendar/day_item.h"
#include "screens/calendar/gift_box.h"
#include "screens/feature_screens.h"

namespace Lorvane::Screens {

void RegisterCalendarScreens() {
  using Engine::Need;
  using UI::Calendar::DayItem;
  using UI::Calendar::GiftBox;
  // No field of a day cell is optional, unlike those of the two types below.
  Engine::ComponentRegistry::Register<DayItem>("DayItem")
      .Field("imageBackground", &DayItem::imageBackground)
      .Field("textDay", &DayItem::textDay)
      .Field("check", &DayItem::check)
      .Field("backgroundSprites", &DayItem::backgroundSprites)
      .Field("numberColors", &DayItem::numberColors);
  // The win screen's gift box already holds the plain name.
  Engine::ComponentRegistry::Register<GiftBox>("CalendarGiftBox")
      .Field("button", &GiftBox::button, Need::Optional)
      .Field("imageBox", &GiftBox::imageBox)
      .Field("imageMark", &GiftBox::imageMark)
      .Field("textReward", &GiftBox::textReward, Need::Optional)
      .Field("gem", &GiftBox::gem, Need::Optional)
      .Field("closedSprites", &GiftBox::closedSprites)
      .Field("litSprite", &GiftBox::litSprite);
  using C = CalendarViewController;
  // The popup goes through its base class's Register instead of the component registry used for
  // the cells and boxes. Without gift boxes in the template the controller's loops over them
  // simply do nothing.
  UI::View::PopupViewController::Register<C>("CalendarViewController")
      .Field("textTitle", &C::textTitle, Need::Optional)
      .Field("dayGrid", &C::dayGrid)
      .Field("dayItemTemplate", &C::dayItemTemplate)
      .Field("progressBar", &C::progressBar, Need::Optional)
      .Field("giftBoxes", &C::giftBoxes, Need::Optional)
      .Field("playButton", &C::playButton, Need::Optional)
      .Field("textPlay", &C::textPlay, Need::Optional);
}

}  // namespace Lorvane::Screens
