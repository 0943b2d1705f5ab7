/*
 * Runs the login reward pop-up from opening to payout. OnInitialize sets up the step buttons from
 * the manager and connects the taps, the Collect button and the video's events. A tap, a close
 * with a step still open and a finished video all end in Collect, which the collected flag lets
 * through once; the video adds its bonus just before. Touches are blocked when a video is
 * requested and come back after a delay, unless the step has been taken by then.
 */
#include "screens/daily_reward/daily_reward_view_controller.h"

#include <string>

#include "frame/system_manager.h"
#include "gameplay/gem_spawner.h"
#include "gameplay/player_manager.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/daily_reward/daily_reward_view_data.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/result/result_text.h"
#include "screens/screen_utility.h"
#include "ui/framework/i_visible_element.h"

namespace Lorvane::Screens {

namespace {

using Strategy::DailyReward::DailyRewardManager;
using Strategy::DailyReward::DailyRewardViewData;

// Null when the registry or its strategy manager is absent, so callers must test the result.
DailyRewardManager* Manager() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->DailyReward() : nullptr;
}

// `total` gems over `count` icons from `from`; without a spawner the player
// is credited at once, so a reward is never lost.
void FlyGems(const Engine::Node* from, int total, int count) {
  if (total <= 0 || count <= 0) return;
  if (auto* spawner = GemSpawner::Instance()) {
    spawner->SpawnReward(from ? ScreenUtility::SpawnerPosition(*from) : Engine::Vector2{}, total, count);
    return;
  }
  auto* registry = SystemManager::Current();
  if (registry && registry->playerManager) registry->playerManager->AddGem(total);
}

// The node is activated before Show, so the element is not shown on an inactive node. Hiding is
// left to the visible element when there is one; the node is switched off here only when there is
// none.
void SetShown(const Engine::Handle<GameFramework::UI::UIElementController>& element, bool shown, bool immediate) {
  GameFramework::UI::UIElementController* e = element.Get();
  if (!e) return;
  e->Initialize();
  if (shown) e->node().SetActive(true);
  if (auto* v = e->VisibleElement()) {
    if (shown)
      v->Show(immediate);
    else
      v->Hide(immediate);
  } else if (!shown) {
    e->node().SetActive(false);
  }
}

}  // namespace

void DailyRewardViewController::OnInitialize() {
  PopupViewController::OnInitialize();
  DailyRewardManager* manager = Manager();
  for (auto& handle : buttons) {
    DailyRewardButton* b = handle.Get();
    if (!b) continue;
    if (manager) b->Initialize(*manager);
    // The handlers capture a handle instead of the raw pointer, so an event that arrives after the
    // controller is gone does nothing.
    Engine::Handle<DailyRewardViewController> self(this);
    connections.push_back(b->OnClick().Connect([self](DailyRewardButton& tapped) {
      if (self) self->Collect(tapped);
    }));
  }
  if (auto* t = textReward.Get()) {
    t->SetKey(kRewardKey);
    t->SetInsertValues({ResultText::Layout({"3", "\u00d7"})});
    ResultText::Set(t->Text(), kRewardKey, t->InsertValues());
  }
  // Has to follow the loop above, since Initialize is what gives the buttons their states;
  // earlier, no step would be found. A step worth 30 gems is captioned with 90, the plain step and
  // its video bonus together.
  DailyRewardButton* step = CollectableButton();
  if (step) ResultText::SetPlain(textVideo.Get(), ResultText::Layout({"+", std::to_string(3 * step->Info().GemCount())}));
  // No step to triple: the video has nothing to buy.
  SetShown(videoUIController, step != nullptr, true);
  if (auto* b = collectButton.Get()) {
    b->SetInteractable(step != nullptr);
    Engine::Handle<DailyRewardViewController> self(this);
    connections.push_back(b->OnClick().Connect([self] {
      if (!self) return;
      // The step is looked up again at tap time, because the one found during setup may have been
      // taken since.
      if (DailyRewardButton* open = self->CollectableButton()) self->Collect(*open);
    }));
  }
  if (Ads::RewardVideoButton* v = videoButton.Get()) {
    Engine::Handle<DailyRewardViewController> self(this);
    connections.push_back(v->onClickVideoLoaded().Connect([self] {
      if (self) self->BlockTouches();
    }));
    connections.push_back(v->onRewardVideoClose().Connect([self] {
      if (self) self->StartWaitUnblock();
    }));
    connections.push_back(v->onRewardVideoCloseAndFinish().Connect([self] {
      if (self) self->OnVideoCloseAndFinish();
    }));
  }
  // Hidden at once here; OnVisibleShowing starts the routine that brings it in after kCloseDelay
  // seconds.
  SetShown(closeUIController, false, true);
}

void DailyRewardViewController::OnVisibleShowing() {
  PopupViewController::OnVisibleShowing();
  if (closeUIController) StartRoutine(ShowCloseLater());
}

Engine::Routine DailyRewardViewController::ShowCloseLater() {
  co_await Engine::WaitSeconds{kCloseDelay};
  SetShown(closeUIController, true, false);
}

DailyRewardButton* DailyRewardViewController::CollectableButton() const {
  for (const auto& handle : buttons)
    if (DailyRewardButton* b = handle.Get(); b && b->ButtonState() == DailyRewardButton::State::CanCollect) return b;
  return nullptr;
}

// Without a video button this is false, so closing is not held up.
bool DailyRewardViewController::WaitingForVideo() const {
  const Ads::RewardVideoButton* v = videoButton.Get();
  return v && v->IsWaitingForVideo();
}

void DailyRewardViewController::Collect(DailyRewardButton& button) {
  if (collected || button.ButtonState() != DailyRewardButton::State::CanCollect) return;
  // Set before anything is paid, so a call that comes back in while the gems are being handed out
  // returns at the check above.
  collected = true;
  button.SetButtonState(DailyRewardButton::State::Collected);
  if (DailyRewardManager* manager = Manager()) FlyGems(&button.node(), manager->CollectReward(button.Info()), kStepGemIcons);
  if (auto* b = collectButton.Get()) b->SetInteractable(false);
  BlockTouches();
  // The base close is called directly: this class's own OnClickClose returns as soon as collected
  // is set, and the pop-up would stay open.
  PopupViewController::OnClickClose();
}

void DailyRewardViewController::OnVideoCloseAndFinish() {
  if (collected) return;
  DailyRewardButton* step = CollectableButton();
  if (!step) return;
  const Engine::Node* from = videoButton ? &videoButton->node() : &step->node();
  // The bonus goes first because Collect sets the flag and closes the pop-up. It comes on top of
  // the plain step that Collect pays, and the collected check above stops a late video from paying
  // it after the step is gone.
  FlyGems(from, DailyRewardViewData::VideoBonus(step->Info().GemCount()), kVideoGemIcons);
  Collect(*step);
}

void DailyRewardViewController::OnClickClose() {
  // The video on screen decides: closing under it would take the plain
  // step and leave the video's triple unpaid.
  if (WaitingForVideo()) return;
  if (collected) return;
  if (DailyRewardButton* step = CollectableButton()) {
    Collect(*step);
    return;
  }
  // Nothing is left to collect, but the flag is still set so that a second close does not reach
  // the base class again.
  collected = true;
  PopupViewController::OnClickClose();
}

// ---- touches ----

void DailyRewardViewController::BlockTouches() {
  // A pending unblock is cancelled first; otherwise the timer of an earlier video close could
  // reopen touches while a new video is being requested.
  if (unblockPending) StopRoutine(unblockRoutine);
  unblockPending = false;
  if (Engine::CanvasGroup* g = interactableArea.Get()) g->SetBlocksRaycasts(false);
}

void DailyRewardViewController::UnblockTouches() {
  if (unblockPending) StopRoutine(unblockRoutine);
  unblockPending = false;
  if (collected) return;
  if (Engine::CanvasGroup* g = interactableArea.Get()) g->SetBlocksRaycasts(true);
}

// Restarts the wait if one is running, so two closes 0.3 s apart reopen touches 0.5 s after the
// second.
void DailyRewardViewController::StartWaitUnblock() {
  if (unblockPending) StopRoutine(unblockRoutine);
  unblockPending = true;
  unblockRoutine = StartRoutine(WaitUnblock());
}

Engine::Routine DailyRewardViewController::WaitUnblock() {
  co_await Engine::WaitSeconds{kUnblockDelay};
  // Cleared as soon as the wait ends, so later calls do not try to stop a routine that has already
  // run out. The flag check below is needed because the step may be taken during the wait, and
  // touches then stay blocked while the pop-up closes.
  unblockPending = false;
  if (collected) co_return;
  if (Engine::CanvasGroup* g = interactableArea.Get()) g->SetBlocksRaycasts(true);
}

void DailyRewardViewController::OnDestroy() {
  // Connections are dropped before the base teardown, so button and video events no longer reach
  // this controller.
  connections.clear();
  PopupViewController::OnDestroy();
}

}  // namespace Lorvane::Screens
