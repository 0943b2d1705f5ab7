/*
 * Makes the leaderboard's widgets and views known to the engine, so that templates can create them
 * by name and fill their members. Each registration ties a string to a class, and each Field call
 * ties a string to one of its members. Widgets go to the component registry and full views to
 * ViewElementController. The strings are separate from the C++ names, so renaming a member here
 * does not rename what a template has to provide. RegisterLeaderboardScreens is the single entry
 * point; the helpers are private to this source.
 */
#include "engine/component_registry.h"
#include "screens/feature_screens.h"
#include "screens/leaderboard/leaderboard_icon.h"
#include "screens/leaderboard/leaderboard_item.h"
#include "screens/leaderboard/leaderboard_panel.h"
#include "screens/leaderboard/leaderboard_reward_view_controller.h"
#include "screens/leaderboard/leaderboard_top_item.h"
#include "screens/leaderboard/leaderboard_view_controller.h"

namespace Lorvane::Screens {

namespace {

using Engine::Need;

// Registers the fields that ordinary rows and large top rows have in common. The member pointers
// belong to LeaderboardItem, so T must be that class or one derived from it.
template <class T>
Engine::PropertyBuilder<T> RegisterItem(const char* name) {
  auto b = Engine::ComponentRegistry::Register<T>(name);
  b.Field("canvasGroup", &LeaderboardItem::canvasGroup, Need::Optional)
      .Field("imageBackground", &LeaderboardItem::imageBackground, Need::Optional)
      .Field("backgroundSprites", &LeaderboardItem::backgroundSprites)
      .Field("upLayout", &LeaderboardItem::upLayout, Need::Optional)
      .Field("textUp", &LeaderboardItem::textUp, Need::Optional)
      .Field("downLayout", &LeaderboardItem::downLayout, Need::Optional)
      .Field("textDown", &LeaderboardItem::textDown, Need::Optional)
      .Field("textRank", &LeaderboardItem::textRank, Need::Optional)
      .Field("imageRank", &LeaderboardItem::imageRank, Need::Optional)
      .Field("rankSprites", &LeaderboardItem::rankSprites)
      .Field("icon", &LeaderboardItem::icon, Need::Optional)
      .Field("imageFlag", &LeaderboardItem::imageFlag, Need::Optional)
      .Field("textId", &LeaderboardItem::textId, Need::Optional)
      .Field("textScore", &LeaderboardItem::textScore, Need::Optional)
      .Field("content", &LeaderboardItem::content, Need::Optional)
      .Field("heights", &LeaderboardItem::heights)
      .Field("spacing", &LeaderboardItem::spacing);
  // Handing back the builder lets the caller chain the fields that just its own type has.
  return b;
}

void RegisterWidgets() {
  Engine::ComponentRegistry::Register<LeaderboardIcon>("LeaderboardIcon")
      .Field("local", &LeaderboardIcon::local, Need::Optional)
      .Field("background", &LeaderboardIcon::background, Need::Optional)
      .Field("imageIcon", &LeaderboardIcon::imageIcon, Need::Optional)
      .Field("imageMask", &LeaderboardIcon::imageMask, Need::Optional)
      .Field("avatar", &LeaderboardIcon::avatar, Need::Optional)
      .Field("imageAvatar", &LeaderboardIcon::imageAvatar, Need::Optional)
      .Field("imageAvatarFrame", &LeaderboardIcon::imageAvatarFrame, Need::Optional);
  RegisterItem<LeaderboardItem>("LeaderboardItem");
  // A field added to LeaderboardItem has to be registered in RegisterItem to reach both row types;
  // this chain holds what the large rows add, namely their prizes and text colours.
  RegisterItem<LeaderboardTopItem>("LeaderboardTopItem")
      .Field("layout", &LeaderboardTopItem::layout, Need::Optional)
      .Field("gem", &LeaderboardTopItem::gem, Need::Optional)
      .Field("addTime", &LeaderboardTopItem::addTime, Need::Optional)
      .Field("hint", &LeaderboardTopItem::hint, Need::Optional)
      .Field("hintAnswer", &LeaderboardTopItem::hintAnswer, Need::Optional)
      .Field("imageHint", &LeaderboardTopItem::imageHint, Need::Optional)
      .Field("hintSprites", &LeaderboardTopItem::hintSprites)
      .Field("textColors", &LeaderboardTopItem::textColors);
  using P = LeaderboardPanel;
  // The list and the row template are the two fields not marked optional, since the panel has no
  // rows to show without them. The others may be absent because the panel checks each before use;
  // without animLayer, for instance, HasUpdateAnimation is false and no climb is played.
  Engine::ComponentRegistry::Register<P>("LeaderboardPanel")
      .Field("leaderboardTopItems", &P::leaderboardTopItems, Need::Optional)
      .Field("scrollRect", &P::scrollRect)
      .Field("leaderboardItemTemplate", &P::leaderboardItemTemplate)
      .Field("imageWeek", &P::imageWeek, Need::Optional)
      .Field("imageTime", &P::imageTime, Need::Optional)
      .Field("textTime", &P::textTime, Need::Optional)
      .Field("scrollContentGroup", &P::scrollContentGroup, Need::Optional)
      .Field("animLayer", &P::animLayer, Need::Optional)
      .Field("localItem", &P::localItem, Need::Optional);
}

void RegisterViews() {
  using V = LeaderboardViewController;
  // Of the two panels, the one for the simulated board is not marked optional, while the other may
  // be left out together with its login, loading and empty areas.
  UI::View::ViewElementController::Register<V>("LeaderboardViewController")
      .Field("tabButtons", &V::tabButtons)
      .Field("tabImages", &V::tabImages, Need::Optional)
      .Field("selectedSprite", &V::selectedSprite)
      .Field("plainSprite", &V::plainSprite)
      .Field("tabTexts", &V::tabTexts, Need::Optional)
      .Field("selectedTextColor", &V::selectedTextColor)
      .Field("plainTextColor", &V::plainTextColor)
      .Field("areas", &V::areas, Need::Optional)
      .Field("fakeLeaderboardPanel", &V::fakeLeaderboardPanel)
      .Field("leaderboardPanel", &V::leaderboardPanel, Need::Optional)
      .Field("loginArea", &V::loginArea, Need::Optional)
      .Field("loginButton", &V::loginButton, Need::Optional)
      .Field("content", &V::content, Need::Optional)
      .Field("loading", &V::loading, Need::Optional)
      .Field("emptyArea", &V::emptyArea, Need::Optional);
  using R = LeaderboardRewardViewController;
  // The controller checks each of these handles before use, so a template may carry a reduced
  // layout. Even without getButton the prize can be collected, because the back key takes the same
  // path. The sprite lists are checked by size instead, and bannerKey keeps the default from its
  // class unless a template sets it.
  UI::View::ViewElementController::Register<R>("LeaderboardRewardViewController")
      .Field("imageCup", &R::imageCup, Need::Optional)
      .Field("cupSprites", &R::cupSprites)
      .Field("cupGroup", &R::cupGroup, Need::Optional)
      .Field("rewardGroup", &R::rewardGroup, Need::Optional)
      .Field("gem", &R::gem, Need::Optional)
      .Field("addTime", &R::addTime, Need::Optional)
      .Field("hint", &R::hint, Need::Optional)
      .Field("hintAnswer", &R::hintAnswer, Need::Optional)
      .Field("imageHint", &R::imageHint, Need::Optional)
      .Field("hintSprites", &R::hintSprites)
      .Field("textBanner", &R::textBanner, Need::Optional)
      .Field("bannerKey", &R::bannerKey)
      .Field("getButton", &R::getButton, Need::Optional)
      .Field("buttonGroup", &R::buttonGroup, Need::Optional);
}

}  // namespace

// Has to run before any template that names one of these types is instantiated.
void RegisterLeaderboardScreens() {
  RegisterWidgets();
  RegisterViews();
}

}  // namespace Lorvane::Screens
