#pragma once
// Plays the click sound on every click of the button on its node.
#include "frame/event_list.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::UI {

class ButtonSoundController : public GameFramework::GameFrameworkBehaviour {
 public:
  void Start() override;

 private:
  GameFramework::Connection connection;
};

}  // namespace Lorvane::UI
