#include "screens/dialogs/pause_view_controller.h"

#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "progression/daily_challenge/daily_challenge_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/dialogs/dialog_buttons.h"
#include "screens/dialogs/remove_ads_offer.h"
#include "screens/screen_utility.h"
#include "ui/button_controller.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

using UI::View::ViewType;

void PauseViewController::OnInitialize() {
  PopupViewController::OnInitialize();
  if (auto* b = musicButton.Get()) b->Initialize();
  if (auto* b = soundButton.Get()) b->Initialize();
  RemoveAdsOffer::Apply(textRemoveAds, removeAdsButton);
  connections.push_back(RemoveAdsOffer::Follow(removeAdsButton));
  DialogButtons::ShowLevelButton(levelButton);
  DialogButtons::Bind(connections, quitButton, this, &PauseViewController::OnClickQuit);
  DialogButtons::Bind(connections, levelButton, this, &PauseViewController::OnClickLevel);
  Engine::Handle<PauseViewController> self(this);
  DialogButtons::Connect(connections, resumeButton, [self] {
    if (self && self->IsOnTop()) self->OnClickClose();
  });
}

bool PauseViewController::IsOnTop() const {
  return !leaving && viewElementSystem && viewElementSystem->CurrentViewElementController() == this;
}

void PauseViewController::OnClickQuit() {
  if (!IsOnTop()) return;
  leaving = true;
  HideBox();
  viewElementSystem->TryQuitView(false);
  auto* registry = SystemManager::Current();
  if (registry && registry->gameSystemManager && registry->strategyManager &&
      registry->gameSystemManager->Game().CurrentGameMode() == GameMode::DailyChallenge)
    registry->strategyManager->DailyChallenge().SetNeedShowCalendar(true);
  ScreenUtility::ChangeView(ViewType::Home);
}

void PauseViewController::OnClickLevel() {
  if (!IsOnTop()) return;
  leaving = true;
  HideBox();
  viewElementSystem->TryQuitView(false);
  ScreenUtility::EnterView(ViewType::Level);
}

void PauseViewController::OnDestroy() {
  connections.clear();
  PopupViewController::OnDestroy();
}

}  // namespace Lorvane::Screens
