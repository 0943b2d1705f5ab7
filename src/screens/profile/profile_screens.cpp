/*
 * Registers the profile widgets and pop-up views under string names and ties each named field to a
 * member pointer, which is how templates reach them. RegisterProfileScreens is the single entry
 * and runs the widgets before the views. The compiler checks the member pointers but not the
 * strings, so a renamed member must keep its string unless the templates change with it.
 * Need::Optional marks fields a template may leave out, and code that uses those members has to
 * cope with an empty handle or a null sprite.
 */
#include "engine/component_registry.h"
#include "engine/controller_registry.h"
#include "screens/feature_screens.h"
#include "screens/profile/avatar_area.h"
#include "screens/profile/avatar_selection_view_controller.h"
#include "screens/profile/avatar_widget.h"
#include "screens/profile/enter_new_name_view_controller.h"
#include "screens/profile/frame_area.h"
#include "screens/profile/nickname_input_field.h"
#include "screens/profile/profile_view_controller.h"
#include "screens/profile/tab_button.h"
#include "screens/profile/view_content_avatar_item.h"

namespace Lorvane::Screens {

namespace {
using Engine::Need;
using namespace Lorvane::UI::AvatarSelection;

// Plain components go into the component registry, while the views below go through
// PopupViewController's own Register. A new bound member needs its own Field entry here, or the
// template cannot fill it.
void RegisterWidgets() {
  Engine::ComponentRegistry::Register<AvatarWidget>("AvatarWidget")
      .Field("avatarMask", &AvatarWidget::avatarMask, Need::Optional)
      .Field("avatarImage", &AvatarWidget::avatarImage)
      .Field("avatarFrameImage", &AvatarWidget::avatarFrameImage, Need::Optional)
      .Field("loading", &AvatarWidget::loading, Need::Optional)
      .Field("followProfile", &AvatarWidget::followProfile);
  // The text is not marked optional because the field draws its value, composition and caret into
  // it. The placeholder may be missing, since Redraw tests its handle first. A maxLength of 0
  // means no limit.
  Engine::ComponentRegistry::Register<NicknameInputField>("NicknameInputField")
      .Field("text", &NicknameInputField::text)
      .Field("placeholder", &NicknameInputField::placeholder, Need::Optional)
      .Field("maxLength", &NicknameInputField::maxLength);
  // Picture and label are each optional because SetIsSelected tests them separately: a tab without
  // sprites can still show its state by label colour, and one without a label by its sprite. The
  // two colours are white unless set.
  Engine::ComponentRegistry::Register<TabButton>("TabButton")
      .Field("image", &TabButton::image, Need::Optional)
      .Field("text", &TabButton::text, Need::Optional)
      .Field("selectedSprite", &TabButton::selectedSprite, Need::Optional)
      .Field("normalSprite", &TabButton::normalSprite, Need::Optional)
      .Field("selectedTextColor", &TabButton::selectedTextColor)
      .Field("normalTextColor", &TabButton::normalTextColor);
  // The four state marks may be left out one by one. The item's setters record the state before
  // they look for the mark, so an item without a lock picture still knows that it is locked.
  Engine::ComponentRegistry::Register<ViewContentAvatarItem>("ViewContentAvatarItem")
      .Field("avatarWidget", &ViewContentAvatarItem::avatarWidget)
      .Field("button", &ViewContentAvatarItem::button)
      .Field("selected", &ViewContentAvatarItem::selected, Need::Optional)
      .Field("locked", &ViewContentAvatarItem::locked, Need::Optional)
      .Field("login", &ViewContentAvatarItem::login, Need::Optional)
      .Field("used", &ViewContentAvatarItem::used, Need::Optional);
  // Differs from FrameArea below by the sign-in button and its loading mark: an avatar can come
  // from the player's account, whereas ProfileAvatarSource takes frames from the assets alone.
  Engine::ComponentRegistry::Register<AvatarArea>("AvatarArea")
      .Field("content", &AvatarArea::content)
      .Field("itemTemplate", &AvatarArea::itemTemplate)
      .Field("layoutItemCount", &AvatarArea::layoutItemCount)
      .Field("unlockButton", &AvatarArea::unlockButton, Need::Optional)
      .Field("unlockPrice", &AvatarArea::unlockPrice, Need::Optional)
      .Field("signInButton", &AvatarArea::signInButton, Need::Optional)
      .Field("signInLoading", &AvatarArea::signInLoading, Need::Optional);
  Engine::ComponentRegistry::Register<FrameArea>("FrameArea")
      .Field("content", &FrameArea::content)
      .Field("itemTemplate", &FrameArea::itemTemplate)
      .Field("layoutItemCount", &FrameArea::layoutItemCount)
      .Field("unlockButton", &FrameArea::unlockButton, Need::Optional)
      .Field("unlockPrice", &FrameArea::unlockPrice, Need::Optional);
}

void RegisterViews() {
  // Only the avatar and the nickname line are not marked optional. The controller tests the
  // buttons, the sign-in area and the loading marker before it uses them, so a template without a
  // shop button, for instance, simply gets no connection for it.
  UI::View::PopupViewController::Register<ProfileViewController>("ProfileViewController")
      .Field("avatarWidget", &ProfileViewController::avatarWidget)
      .Field("textGems", &ProfileViewController::textGems, Need::Optional)
      .Field("textId", &ProfileViewController::textId)
      .Field("labelLevelPassed", &ProfileViewController::labelLevelPassed, Need::Optional)
      .Field("textLevelPassed", &ProfileViewController::textLevelPassed, Need::Optional)
      .Field("labelWinningStreak", &ProfileViewController::labelWinningStreak, Need::Optional)
      .Field("textWinningStreak", &ProfileViewController::textWinningStreak, Need::Optional)
      .Field("labelRank", &ProfileViewController::labelRank, Need::Optional)
      .Field("textRank", &ProfileViewController::textRank, Need::Optional)
      .Field("rankLoading", &ProfileViewController::rankLoading, Need::Optional)
      .Field("signInArea", &ProfileViewController::signInArea, Need::Optional)
      .Field("signInButton", &ProfileViewController::signInButton, Need::Optional)
      .Field("avatarButton", &ProfileViewController::avatarButton, Need::Optional)
      .Field("idButton", &ProfileViewController::idButton, Need::Optional)
      .Field("shopButton", &ProfileViewController::shopButton, Need::Optional);
  // The tabs and the areas are the unmarked fields here; the preview, the name and the gem balance
  // are extras that a template may lack.
  UI::View::PopupViewController::Register<AvatarSelectionViewController>("AvatarSelectionViewController")
      .Field("tabButtons", &AvatarSelectionViewController::tabButtons)
      .Field("areas", &AvatarSelectionViewController::areas)
      .Field("avatarArea", &AvatarSelectionViewController::avatarArea)
      .Field("frameArea", &AvatarSelectionViewController::frameArea)
      .Field("previewWidget", &AvatarSelectionViewController::previewWidget, Need::Optional)
      .Field("textName", &AvatarSelectionViewController::textName, Need::Optional)
      .Field("textGems", &AvatarSelectionViewController::textGems, Need::Optional);
  // The input field and the OK button are the two unmarked fields. Message, error, price, price
  // marker and random button may each be absent, so code that uses them must allow for that.
  UI::View::PopupViewController::Register<EnterNewNameViewController>("EnterNewNameViewController")
      .Field("inputField", &EnterNewNameViewController::inputField)
      .Field("textMessage", &EnterNewNameViewController::textMessage, Need::Optional)
      .Field("textError", &EnterNewNameViewController::textError, Need::Optional)
      .Field("textPrice", &EnterNewNameViewController::textPrice, Need::Optional)
      .Field("priceMarker", &EnterNewNameViewController::priceMarker, Need::Optional)
      .Field("okButton", &EnterNewNameViewController::okButton)
      .Field("randomButton", &EnterNewNameViewController::randomButton, Need::Optional);
}
}  // namespace

void RegisterProfileScreens() {
  RegisterWidgets();
  RegisterViews();
}

}  // namespace Lorvane::Screens
