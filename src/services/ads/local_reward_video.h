#pragma once
// The stand-in rewarded video: a video is ready whenever the setting
// `ads_fill` is true (the default), so tests and players can force a no-fill.
// Showing one puts a full-screen overlay over everything for `watchSeconds`
// of game time; it grants the reward when watched to the end and none when
// closed early. A new video is ready again as soon as one closes.
#include <functional>

#include "engine/node.h"
#include "engine/object.h"
#include "services/ads/reward_video.h"

namespace Lorvane::Ads {

class RewardVideoOverlay;

class LocalRewardVideo : public RewardVideo {
 public:
  static constexpr float defaultWatchSeconds = 5;
  static constexpr const char* fillSetting = "ads_fill";

  LocalRewardVideo();
  ~LocalRewardVideo() override;

  bool IsRewardVideoLoaded() const override;
  void ShowRewardVideo(RewardRequestSource source) override;
  bool IsShowing() const override { return showing; }

  float WatchSeconds() const { return watchSeconds; }
  void SetWatchSeconds(float seconds) { watchSeconds = seconds; }
  // Where the overlay goes; unset: the toast layer of the scene's layers,
  // else a root of its own.
  void SetOverlayParent(std::function<Engine::Node*()> parent) { overlayParent = std::move(parent); }
  // The overlay on screen; null when none.
  RewardVideoOverlay* Overlay() const;

 private:
  void Ended(bool finished);

  float watchSeconds = defaultWatchSeconds;
  bool showing = false;
  RewardRequestSource source = RewardRequestSource::LevelComplete;
  std::function<Engine::Node*()> overlayParent;
  Engine::Handle<Engine::Node> overlay;
  // Ends callbacks of an overlay that outlives this service.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Lorvane::Ads
