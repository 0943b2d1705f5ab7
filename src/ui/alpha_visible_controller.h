#pragma once
// Shows by fading in and hides by fading out (0.25 s, in-out sine), through
// the opacity of its alpha object (its own node when unset). Transparent
// from initialisation on.
#include <memory>

#include "engine/node.h"
#include "frame/game_framework_behaviour.h"
#include "ui/framework/alpha_element.h"
#include "ui/framework/animation/tween_animation.h"
#include "ui/framework/i_visible.h"

namespace Lorvane::UI {

class AlphaVisibleController : public GameFramework::GameFrameworkBehaviour, public GameFramework::UI::IVisible {
 public:
  static constexpr float kDuration = 0.25f;

  // Bound from the template: the node carrying the IAlpha.
  Engine::Handle<Engine::Node> alphaObject;

  std::shared_ptr<GameFramework::Animation::IAnimation> ShowAnimation() override;
  std::shared_ptr<GameFramework::Animation::IAnimation> HideAnimation() override;
  GameFramework::UI::IAlphaElement* AlphaElement() const { return alphaElement.get(); }

 protected:
  void OnInitialize() override;

 private:
  Engine::TweenPtr Fade(float end);

  std::shared_ptr<GameFramework::UI::AlphaElement> alphaElement;
  std::shared_ptr<GameFramework::Animation::TweenAnimation> showAnimation, hideAnimation;
};

}  // namespace Lorvane::UI
