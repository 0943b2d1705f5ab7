#pragma once
// The home screen's achievements button: a badge pops up (and shakes now
// and then) while some tier waits to be claimed, and goes away once none
// does. Put it beside the button and bind its badge.
#include "engine/node.h"
#include "engine/sequence.h"
#include "engine/tween.h"
#include "frame/event_list.h"

namespace Lorvane::Screens {

class AchievementButton : public Engine::Component {
 public:
  static constexpr float kBadgeDuration = 0.4f;
  static constexpr float kShakePause = 4;
  static constexpr float kShakeAngle = 10;
  static constexpr float kShakeStep = 0.07f;

  // Bound from the template.
  Engine::Handle<Engine::Node> badge;

  // Whether the badge is (being) shown.
  bool IsBadgeShown() const { return shown; }
  // Shows or hides the badge for the manager's current answer.
  void Refresh();

  void Start() override;
  void OnDestroy() override;

 private:
  void SetShown(bool value);

  bool shown = false;
  Engine::TweenPtr badgeTween;
  Engine::SequencePtr shake;
  GameFramework::Connection updateConnection;
};

}  // namespace Lorvane::Screens
