#pragma once
// The local stand-in of a rewarded video until the ads service lands: a
// dark overlay over everything that counts down a short "video" and then
// reports it watched to its end. It takes every touch while it shows, as a
// full-screen ad would. Reached only through ScreenLinks::showRewardedVideo
// being unset, so the ads service replaces it without touching a screen.
#include <functional>

#include "engine/node.h"
#include "engine/text.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::Screens {

class RewardedVideoStandIn : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float kWatchSeconds = 2.0f;

  // Shows the overlay on the top layer and calls `done(true)` after the watch.
  static void Show(std::function<void(bool)> done);
  // The overlay on screen, if any (tests).
  static RewardedVideoStandIn* Showing();

  void Update() override;

 private:
  std::function<void(bool)> done;
  Engine::Handle<Engine::Text> label;
  float left = kWatchSeconds;
  bool finished = false;
};

}  // namespace Lorvane::Screens
