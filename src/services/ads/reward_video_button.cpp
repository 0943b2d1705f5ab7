/*
 * Connects a button to the installed video service and turns the service's events into the
 * button's own. A click marks the button as waiting before it shows the video, and the completion
 * handler pays out on that mark. Events from the service are passed on through Raise, one frame
 * later, while Start and Click invoke theirs directly.
 */
#include "services/ads/reward_video_button.h"

#include "engine/node.h"
#include "services/ads/reward_video.h"
#include "ui/button_controller.h"
#include "ui/toast.h"

namespace Lorvane::Ads {

void RewardVideoButton::Start() {
  Subscribe();
  (RewardVideo::IsLoaded() ? rewardVideoLoaded : rewardVideoNotLoaded).Invoke();
}

void RewardVideoButton::Subscribe() {
  Engine::Handle<RewardVideoButton> self(this);
  if (auto* button = node().GetComponent<UI::ButtonController>())
    clickConnection = button->OnClick().Connect([self] {
      if (self) self->Click();
    });
  RewardVideo* service = RewardVideo::Current();
  if (!service) return;
  completeConnection = service->OnRewardComplete().Connect([self](RewardRequestSource source, bool finished) {
    // The source alone is not enough: two buttons may share LevelComplete, and just the one that
    // was clicked has waiting set.
    if (!self || !self->waiting || source != self->requestSource) return;
    self->waiting = false;
    self->StartRoutine(self->Raise(finished ? &self->rewardVideoCloseAndFinish : &self->rewardVideoClose));
  });
  successConnection = service->OnRewardSuccess().Connect([self] {
    if (self && self->isActiveAndEnabled()) self->StartRoutine(self->Raise(&self->rewardVideoLoaded));
  });
  showConnection = service->OnRewardShow().Connect([self] {
    if (self && self->isActiveAndEnabled()) self->StartRoutine(self->Raise(&self->rewardVideoNotLoaded));
  });
}

void RewardVideoButton::Click() {
  RewardVideo* service = RewardVideo::Current();
  if (service && service->IsRewardVideoLoaded()) {
    clickVideoLoaded();
    // Set before the show call because the completion handler ignores an end that arrives while
    // this is false.
    waiting = true;
    service->ShowRewardVideo(requestSource);
    // Nothing is on screen, so a later video of the same source must not count for this button.
    if (!service->IsShowing()) waiting = false;
    return;
  }
  clickVideoNotLoaded();
  if (auto* toast = UI::Toast::Instance()) toast->Show(loadingToastKey);
}

Engine::Routine RewardVideoButton::Raise(GameFramework::Event<>* event) {
  co_await Engine::NextFrame{};
  event->Invoke();
}

void RewardVideoButton::OnDestroy() {
  clickConnection.Reset();
  completeConnection.Reset();
  successConnection.Reset();
  showConnection.Reset();
}

}  // namespace Lorvane::Ads
