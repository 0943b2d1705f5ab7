#pragma once
// A button that buys a reward with a video. Put it beside a ButtonController;
// the screen subscribes to the events it needs. It tells whether a video is
// ready when it starts and whenever that changes; a click shows the video
// for its source (or the "still loading" toast), and the end of that video
// comes back one frame later as closed or closed-and-finished. Only the
// video this button asked for counts, so two buttons of one source never
// both pay.
#include "engine/component.h"
#include "engine/routine.h"
#include "frame/event_list.h"
#include "services/ads/ad_request_source.h"

namespace Lorvane::Ads {

class RewardVideoButton : public Engine::Component {
 public:
  static constexpr const char* loadingToastKey = "The video is loading, Please try again later.";

  RewardRequestSource requestSource = RewardRequestSource::LevelComplete;

  GameFramework::Event<>& onClickVideoLoaded() { return clickVideoLoaded; }
  GameFramework::Event<>& onClickVideoNotLoaded() { return clickVideoNotLoaded; }
  GameFramework::Event<>& onRewardVideoClose() { return rewardVideoClose; }
  GameFramework::Event<>& onRewardVideoCloseAndFinish() { return rewardVideoCloseAndFinish; }
  GameFramework::Event<>& onRewardVideoLoaded() { return rewardVideoLoaded; }
  GameFramework::Event<>& onRewardVideoNotLoaded() { return rewardVideoNotLoaded; }

  // What a tap does (tests and keyboard call it too).
  void Click();
  // A video this button asked for is on screen or its end is on its way.
  bool IsWaitingForVideo() const { return waiting; }

  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  Engine::Routine Raise(GameFramework::Event<>* event);

  bool waiting = false;
  GameFramework::Event<> clickVideoLoaded, clickVideoNotLoaded, rewardVideoClose, rewardVideoCloseAndFinish,
      rewardVideoLoaded, rewardVideoNotLoaded;
  GameFramework::Connection clickConnection, completeConnection, successConnection, showConnection;
};

}  // namespace Lorvane::Ads
