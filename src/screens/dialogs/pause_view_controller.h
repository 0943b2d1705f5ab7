#pragma once
// The pause dialog over the game: music and sound switches, the remove-ads
// offer, and a way home. The game's timer holds while the dialog is on top
// (the game view is in the background) and runs on when it closes.
// Leaving a daily challenge from here shows its calendar on the home screen.
#include "engine/node.h"
#include "frame/event_list.h"
#include "localization/framework/localization_text.h"
#include "screens/dialogs/music_settings_button.h"
#include "screens/dialogs/sound_settings_button.h"
#include "services/purchase/purchase_button.h"
#include "ui/view/popup_view_controller.h"

namespace Lorvane::UI {
class ButtonController;
}

namespace Lorvane::Screens {

class PauseViewController : public UI::View::PopupViewController {
 public:
  // Bound from the template; all optional.
  Engine::Handle<MusicSettingsButton> musicButton;
  Engine::Handle<SoundSettingsButton> soundButton;
  Engine::Handle<GameFramework::Localization::LocalizationText> textRemoveAds;
  Engine::Handle<Purchase::PurchaseButton> removeAdsButton;
  Engine::Handle<UI::ButtonController> quitButton;
  Engine::Handle<UI::ButtonController> levelButton;
  // The dialog's own "Continue"; the close button and the back key do the same.
  Engine::Handle<UI::ButtonController> resumeButton;

  // Leaves the game for the home screen.
  void OnClickQuit();
  void OnClickLevel();

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  bool IsOnTop() const;

  bool leaving = false;
  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
