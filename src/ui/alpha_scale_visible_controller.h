#pragma once
// Shows by fading in its target while its own node grows from 0 to full
// size, and hides the other way. The fade is in-out sine; the scale is
// out-back when `isOutBack` (0.4 s) and in-out sine otherwise (0.25 s),
// unless `overrideDuration` asks for `customDuration`.
#include <memory>

#include "engine/node.h"
#include "frame/game_framework_behaviour.h"
#include "ui/framework/alpha_element.h"
#include "ui/framework/animation/tween_animation.h"
#include "ui/framework/i_visible.h"

namespace Lorvane::UI {

class AlphaScaleVisibleController : public GameFramework::GameFrameworkBehaviour, public GameFramework::UI::IVisible {
 public:
  static constexpr float kOutBackDuration = 0.4f;
  static constexpr float kDuration = 0.25f;

  // Bound from the template: the node carrying the IAlpha (own node when unset).
  Engine::Handle<Engine::Node> targetObject;
  bool isOutBack = true;
  bool overrideDuration = false;
  float customDuration = 0.25f;

  float Duration() const;
  std::shared_ptr<GameFramework::Animation::IAnimation> ShowAnimation() override;
  std::shared_ptr<GameFramework::Animation::IAnimation> HideAnimation() override;

 protected:
  void OnInitialize() override;

 private:
  Engine::TweenPtr Move(float end);

  std::shared_ptr<GameFramework::UI::AlphaElement> alphaElement;
  std::shared_ptr<GameFramework::Animation::TweenAnimation> showAnimation, hideAnimation;
};

}  // namespace Lorvane::UI
