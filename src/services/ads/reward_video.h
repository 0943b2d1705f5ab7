#pragma once
// The rewarded-video side of the ads service, as the screens use it: is a
// video ready, show one for a source, and hear when it was shown, when a new
// one is ready and how it ended. The ads controller implements it over the
// networks; until it does, LocalRewardVideo plays a simulated video. Screens
// reach whichever is installed through Current(); with none installed no
// video is ever ready.
#include <functional>

#include "frame/event_list.h"
#include "services/ads/ad_request_source.h"

namespace Lorvane::Ads {

class RewardVideo {
 public:
  RewardVideo() = default;
  RewardVideo(const RewardVideo&) = delete;
  RewardVideo& operator=(const RewardVideo&) = delete;
  virtual ~RewardVideo();

  // The installed service; null when none is. Installing does not take ownership.
  static RewardVideo* Current() { return current_; }
  static void Install(RewardVideo* service) { current_ = service; }
  // False when none is installed.
  static bool IsLoaded() { return current_ && current_->IsRewardVideoLoaded(); }
  // Shows a video for `source` and reports once how it ended (watched to the
  // reward or not); reports false at once when none can be shown. For
  // callers without a RewardVideoButton (the game screen's video).
  static void Show(RewardRequestSource source, std::function<void(bool finished)> done);

  // A video could be shown now.
  virtual bool IsRewardVideoLoaded() const = 0;
  // Shows a video for `source`; nothing when none is ready or one is on screen.
  virtual void ShowRewardVideo(RewardRequestSource source) = 0;
  // A video is on screen.
  virtual bool IsShowing() const = 0;

  // A video came on screen.
  GameFramework::Event<>& OnRewardShow() { return onRewardShow; }
  // A video became ready.
  GameFramework::Event<>& OnRewardSuccess() { return onRewardSuccess; }
  // The video left the screen: its source, and whether it was watched to the reward.
  GameFramework::Event<RewardRequestSource, bool>& OnRewardComplete() { return onRewardComplete; }

 protected:
  GameFramework::Event<> onRewardShow;
  GameFramework::Event<> onRewardSuccess;
  GameFramework::Event<RewardRequestSource, bool> onRewardComplete;

 private:
  static inline RewardVideo* current_ = nullptr;
};

}  // namespace Lorvane::Ads
