#include "engine/component_registry.h"
#include "engine/controller_registry.h"
#include "screens/dialogs/free_diamonds_view_controller.h"
#include "screens/dialogs/music_settings_button.h"
#include "screens/dialogs/notification_settings_button.h"
#include "screens/dialogs/pause_view_controller.h"
#include "screens/dialogs/quit_view_controller.h"
#include "screens/dialogs/settings_view_controller.h"
#include "screens/dialogs/shop_item.h"
#include "screens/dialogs/shop_view_controller.h"
#include "screens/dialogs/sound_settings_button.h"
#include "screens/feature_screens.h"
#include "services/purchase/purchase_button.h"
#include "ui/button_controller.h"

namespace Lorvane::Screens {

namespace {

using Engine::Need;
using Configure::Configures::ProductType;

Engine::detail::EnumNames<ProductType> ProductTypeNames() {
  Engine::detail::EnumNames<ProductType> out;
  for (std::size_t i = 0; i < Configure::Configures::kProductTypeNames.names.size(); ++i)
    out.emplace_back(std::string(Configure::Configures::kProductTypeNames.names[i]), static_cast<ProductType>(i));
  return out;
}

template <class T>
void RegisterToggle(const char* name) {
  Engine::ComponentRegistry::Register<T>(name).Field("overlay", &T::overlay);
}

}  // namespace

void RegisterDialogScreens() {
  RegisterToggle<MusicSettingsButton>("MusicSettingsButton");
  RegisterToggle<SoundSettingsButton>("SoundSettingsButton");
  RegisterToggle<NotificationSettingsButton>("NotificationSettingsButton");
  Engine::ComponentRegistry::Register<Purchase::PurchaseButton>("PurchaseButton")
      .Field("textPrice", &Purchase::PurchaseButton::textPrice, Need::Optional);
  Engine::ComponentRegistry::Register<ShopItem>("ShopItem")
      .EnumField("productType", &ShopItem::productType, ProductTypeNames())
      .Field("purchaseButton", &ShopItem::purchaseButton, Need::Optional)
      .Field("textGemCount", &ShopItem::textGemCount, Need::Optional)
      .Field("textAddTimeCount", &ShopItem::textAddTimeCount, Need::Optional)
      .Field("textHintCount", &ShopItem::textHintCount, Need::Optional)
      .Field("textHint2Count", &ShopItem::textHint2Count, Need::Optional)
      .Field("textHintAnswerCount", &ShopItem::textHintAnswerCount, Need::Optional);

  UI::View::PopupViewController::Register<SettingsViewController>("SettingsViewController")
      .Field("musicButton", &SettingsViewController::musicButton, Need::Optional)
      .Field("soundButton", &SettingsViewController::soundButton, Need::Optional)
      .Field("notificationButton", &SettingsViewController::notificationButton, Need::Optional)
      .Field("textRemoveAds", &SettingsViewController::textRemoveAds, Need::Optional)
      .Field("removeAdsButton", &SettingsViewController::removeAdsButton, Need::Optional)
      .Field("levelButton", &SettingsViewController::levelButton, Need::Optional)
      .Field("languageButton", &SettingsViewController::languageButton, Need::Optional)
      .Field("supportButton", &SettingsViewController::supportButton, Need::Optional)
      .Field("privacyButton", &SettingsViewController::privacyButton, Need::Optional);
  UI::View::PopupViewController::Register<PauseViewController>("PauseViewController")
      .Field("musicButton", &PauseViewController::musicButton, Need::Optional)
      .Field("soundButton", &PauseViewController::soundButton, Need::Optional)
      .Field("textRemoveAds", &PauseViewController::textRemoveAds, Need::Optional)
      .Field("removeAdsButton", &PauseViewController::removeAdsButton, Need::Optional)
      .Field("quitButton", &PauseViewController::quitButton, Need::Optional)
      .Field("levelButton", &PauseViewController::levelButton, Need::Optional)
      .Field("resumeButton", &PauseViewController::resumeButton, Need::Optional);
  UI::View::PopupViewController::Register<QuitViewController>("QuitViewController")
      .Field("yesButton", &QuitViewController::yesButton)
      .Field("noButton", &QuitViewController::noButton, Need::Optional);
  UI::View::ViewElementController::Register<ShopViewController>("ShopViewController")
      .Field("itemContainer", &ShopViewController::itemContainer);
  UI::View::PopupViewController::Register<FreeDiamondsViewController>("FreeDiamondsViewController")
      .Field("textMessage", &FreeDiamondsViewController::textMessage, Need::Optional)
      .Field("buttonGroup", &FreeDiamondsViewController::buttonGroup, Need::Optional)
      .Field("videoButton", &FreeDiamondsViewController::videoButton, Need::Optional);
}

}  // namespace Lorvane::Screens
