#include "screens/dialogs/free_diamonds_view_controller.h"

#include <string>

#include "frame/const_value.h"
#include "frame/system_manager.h"
#include "gameplay/gem_spawner.h"
#include "gameplay/player_manager.h"
#include "screens/screen_utility.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

void FreeDiamondsViewController::OnInitialize() {
  PopupViewController::OnInitialize();
  if (auto* t = textMessage.Get()) t->SetInsertValues({std::to_string(ConstValue::freeDiamondReward)});
  auto* video = videoButton.Get();
  if (!video) return;
  video->requestSource = Ads::RewardRequestSource::FreeDiamonds;
  Engine::Handle<FreeDiamondsViewController> self(this);
  connections.push_back(video->onClickVideoLoaded().Connect([self] {
    if (self) self->DisableButtons();
  }));
  connections.push_back(video->onRewardVideoClose().Connect([self] {
    if (self) self->EnableButtons();
  }));
  connections.push_back(video->onRewardVideoCloseAndFinish().Connect([self] {
    if (!self) return;
    self->EnableButtons();
    self->RewardVideoCloseAndFinish();
  }));
}

void FreeDiamondsViewController::RewardVideoCloseAndFinish() {
  // One reward per dialog, whatever else reports the end of its video.
  if (rewarded) return;
  rewarded = true;
  const int value = ConstValue::freeDiamondReward / gemIconCount;
  if (auto* spawner = GemSpawner::Instance()) {
    const Engine::Node* from = box.Get() ? box.Get() : &node();
    spawner->Spawn(ScreenUtility::SpawnerPosition(*from), value, gemIconCount);
  } else if (auto* registry = SystemManager::Current(); registry && registry->playerManager) {
    registry->playerManager->AddGem(value * gemIconCount);
  }
  if (viewElementSystem && viewElementSystem->CurrentViewElementController() == this) OnClickClose();
}

bool FreeDiamondsViewController::ButtonsEnabled() const {
  const auto* group = buttonGroup.Get();
  return !group || group->Raycast();
}

void FreeDiamondsViewController::DisableButtons() {
  if (enablePending) StopRoutine(enableRoutine);
  enablePending = false;
  if (auto* group = buttonGroup.Get()) group->SetRaycast(false);
}

void FreeDiamondsViewController::EnableButtons() {
  if (enablePending) StopRoutine(enableRoutine);
  enablePending = true;
  enableRoutine = StartRoutine(EnableLater());
}

Engine::Routine FreeDiamondsViewController::EnableLater() {
  co_await Engine::WaitSeconds{enableDelay};
  enablePending = false;
  if (auto* group = buttonGroup.Get()) group->SetRaycast(true);
}

void FreeDiamondsViewController::OnDestroy() {
  connections.clear();
  PopupViewController::OnDestroy();
}

}  // namespace Lorvane::Screens
