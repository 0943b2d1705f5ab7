#pragma once
// The settings dialog: music, sound and notification switches, the
// remove-ads offer, and the ways to the level map, the language list,
// support mail and the privacy page. The level button shows only when the
// level map is part of the build.
#include "engine/node.h"
#include "frame/event_list.h"
#include "localization/framework/localization_text.h"
#include "screens/dialogs/music_settings_button.h"
#include "screens/dialogs/notification_settings_button.h"
#include "screens/dialogs/sound_settings_button.h"
#include "services/purchase/purchase_button.h"
#include "ui/view/popup_view_controller.h"

namespace Lorvane::UI {
class ButtonController;
}

namespace Lorvane::Screens {

class SettingsViewController : public UI::View::PopupViewController {
 public:
  // Bound from the template; all optional.
  Engine::Handle<MusicSettingsButton> musicButton;
  Engine::Handle<SoundSettingsButton> soundButton;
  Engine::Handle<NotificationSettingsButton> notificationButton;
  Engine::Handle<GameFramework::Localization::LocalizationText> textRemoveAds;
  Engine::Handle<Purchase::PurchaseButton> removeAdsButton;
  Engine::Handle<UI::ButtonController> levelButton;
  Engine::Handle<UI::ButtonController> languageButton;
  Engine::Handle<UI::ButtonController> supportButton;
  Engine::Handle<UI::ButtonController> privacyButton;

  void OnClickLevel();
  void OnClickLanguage();
  void OnClickSupport();
  void OnClickPrivacy();

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  // Closes this dialog and opens `type` in its place.
  void QuitAndEnter(UI::View::ViewType type);

  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
