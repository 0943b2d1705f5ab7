#pragma once
// The simulated video on screen: a full-screen panel that takes every touch,
// counts the watch down in game time and has a close button. Closing before
// the end forfeits the reward; reaching the end earns it and closes itself.
#include <functional>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/text.h"
#include "frame/event_list.h"

namespace Lorvane::Ads {

class RewardVideoOverlay : public Engine::Component {
 public:
  // Called once: true when watched to the end, false when closed early.
  std::function<void(bool finished)> onEnd;

  // Builds the panel on `node` (stretched over its parent) and starts the watch.
  void Build(float watchSeconds);
  // The close button; ends the watch without the reward unless it is over.
  void Close();

  float Remaining() const { return watchSeconds - elapsed; }
  bool Ended() const { return ended; }

  void Update() override;
  void OnDestroy() override;

 private:
  void End(bool finished);
  void Refresh();

  float watchSeconds = 5;
  float elapsed = 0;
  bool ended = false;
  int shownSeconds = -1;
  Engine::Handle<Engine::Text> countdown;
  Engine::Handle<Engine::Image> progress;
  GameFramework::Connection closeConnection;
};

}  // namespace Lorvane::Ads
