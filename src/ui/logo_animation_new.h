#pragma once
// The newer logo: its light starts transparent; playing fades it in (0.5 s,
// in-out sine) and starts the glint sweeping across it.
#include "engine/graphic.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::UI {

class ShinyAnimation;

class LogoAnimationNew : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float kFadeDuration = 0.5f;

  // Bound from the template.
  Engine::Handle<Engine::Graphic> light;
  Engine::Handle<ShinyAnimation> shinyAnimation;
  bool playOnAwake = false;

  void Play();
  void Stop();

  void Start() override;
  void OnDestroy() override { Stop(); }

 protected:
  void OnInitialize() override;

 private:
  Engine::TweenPtr fade;
};

}  // namespace Lorvane::UI
