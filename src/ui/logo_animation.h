#pragma once
// The title logo's idle motion: five loops started together, each turning
// or scaling to its start value in half its period and then swinging between
// its start and end values without end (in-out sine): the left light, the
// right light, the hand, the flash and every star (with a random period and
// range per star).
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::UI {

class LogoAnimation : public GameFramework::GameFrameworkBehaviour {
 public:
  // Bound from the template; each optional.
  Engine::Handle<Engine::Node> leftLight, rightLight, hand, flash;
  std::vector<Engine::Handle<Engine::Node>> stars;
  bool playOnAwake = true;

  void Play();
  void Stop();
  bool IsPlaying() const;

  void Start() override;
  void OnDestroy() override { Stop(); }

 private:
  enum class Channel { Angle, Scale };
  void Loop(Engine::Node* node, Channel channel, float period, float startValue, float endValue);

  std::vector<Engine::TweenPtr> tweens;
};

}  // namespace Lorvane::UI
