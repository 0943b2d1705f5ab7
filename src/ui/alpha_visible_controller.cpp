/*
 * Fades a single opacity to 1 or 0 with a tween that takes its starting value from a getter, not
 * from a fixed number. Initialisation makes the element transparent and builds both animations,
 * whose factories call Fade with the end value.
 */
#include "ui/alpha_visible_controller.h"

#include "engine/tweens.h"
#include "frame/log_manager.h"

namespace Lorvane::UI {

using GameFramework::Animation::TweenAnimation;

void AlphaVisibleController::OnInitialize() {
  Engine::Node* target = alphaObject ? alphaObject.Get() : &node();
  auto* alpha = target->GetComponent<GameFramework::UI::IAlpha>();
  if (!alpha) GameFramework::LogManager::LogError("Fade without an opacity to fade: " + target->Path());
  alphaElement = std::make_shared<GameFramework::UI::AlphaElement>(alpha);
  alphaElement->SetAlpha(0);
  // Shared animations may outlive this component; the handle then turns their factories into ones
  // that return null.
  Engine::Handle<AlphaVisibleController> self(this);
  showAnimation = std::make_shared<TweenAnimation>([self] { return self ? self->Fade(1) : nullptr; });
  hideAnimation = std::make_shared<TweenAnimation>([self] { return self ? self->Fade(0) : nullptr; });
}

Engine::TweenPtr AlphaVisibleController::Fade(float end) {
  // The tween does not keep the element alive: once it is gone, reads give 0 and writes do
  // nothing.
  std::weak_ptr<GameFramework::UI::AlphaElement> weak = alphaElement;
  auto t = Engine::Tweens::To<float>(
      [weak] { auto a = weak.lock(); return a ? a->Alpha() : 0.0f; },
      [weak](const float& v) {
        if (auto a = weak.lock()) a->SetAlpha(v);
      },
      end, kDuration);
  t->SetEase(Engine::Ease::InOutSine).SetTarget(*this);
  return t;
}

std::shared_ptr<GameFramework::Animation::IAnimation> AlphaVisibleController::ShowAnimation() {
  // Without this, a caller that asks before initialisation would get a null animation.
  Initialize();
  return showAnimation;
}

std::shared_ptr<GameFramework::Animation::IAnimation> AlphaVisibleController::HideAnimation() {
  Initialize();
  return hideAnimation;
}

}  // namespace Lorvane::UI
