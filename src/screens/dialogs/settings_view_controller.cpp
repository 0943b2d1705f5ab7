#include "screens/dialogs/settings_view_controller.h"

#include "frame/log_manager.h"
#include "platform/settings.h"
#include "screens/dialogs/dialog_buttons.h"
#include "screens/dialogs/dialog_links.h"
#include "screens/dialogs/remove_ads_offer.h"
#include "screens/dialogs/support_email.h"
#include "screens/screen_utility.h"
#include "services/device/url_opener.h"
#include "ui/button_controller.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

using UI::View::ViewType;

void SettingsViewController::OnInitialize() {
  PopupViewController::OnInitialize();
  if (auto* b = musicButton.Get()) b->Initialize();
  if (auto* b = soundButton.Get()) b->Initialize();
  if (auto* b = notificationButton.Get()) b->Initialize();
  RemoveAdsOffer::Apply(textRemoveAds, removeAdsButton);
  connections.push_back(RemoveAdsOffer::Follow(removeAdsButton));
  DialogButtons::ShowLevelButton(levelButton);
  DialogButtons::Bind(connections, levelButton, this, &SettingsViewController::OnClickLevel);
  DialogButtons::Bind(connections, languageButton, this, &SettingsViewController::OnClickLanguage);
  DialogButtons::Bind(connections, supportButton, this, &SettingsViewController::OnClickSupport);
  DialogButtons::Bind(connections, privacyButton, this, &SettingsViewController::OnClickPrivacy);
}

void SettingsViewController::QuitAndEnter(ViewType type) {
  if (!viewElementSystem || viewElementSystem->CurrentViewElementController() != this) return;
  HideBox();
  viewElementSystem->TryQuitView(false);
  ScreenUtility::EnterView(type);
}

void SettingsViewController::OnClickLevel() { QuitAndEnter(ViewType::Level); }

void SettingsViewController::OnClickLanguage() { QuitAndEnter(ViewType::Language); }

void SettingsViewController::OnClickSupport() {
  const std::string address = Platform::Settings::GetString("support_email");
  if (address.empty()) {
    GameFramework::LogManager::LogError("Support address missing.");
    return;
  }
  const std::string link = SupportEmail::Link(address, SupportEmail::Gather());
  DialogLinks::Current().SkipNextInterstitial();
  Device::UrlOpener::Open(link);
}

void SettingsViewController::OnClickPrivacy() {
  const std::string url = Platform::Settings::GetString("privacy_url");
  if (url.empty()) {
    GameFramework::LogManager::LogError("Privacy policy address missing.");
    return;
  }
  DialogLinks::Current().SkipNextInterstitial();
  Device::UrlOpener::Open(url);
}

void SettingsViewController::OnDestroy() {
  connections.clear();
  PopupViewController::OnDestroy();
}

}  // namespace Lorvane::Screens
