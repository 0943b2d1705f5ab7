/*
 * Drives opacity and scale from one linear 0-to-1 tween and applies a separate curve to each
 * inside its callback. Initialisation hides the element and builds the show and hide animations,
 * each around a factory that calls Move with its end value. Both getters initialise first, so the
 * animations exist when they are handed out.
 */
#include "ui/alpha_scale_visible_controller.h"

#include "engine/ease.h"
#include "engine/tweens.h"
#include "frame/log_manager.h"

namespace Lorvane::UI {

using GameFramework::Animation::TweenAnimation;

float AlphaScaleVisibleController::Duration() const {
  if (overrideDuration) return customDuration;
  return isOutBack ? kOutBackDuration : kDuration;
}

void AlphaScaleVisibleController::OnInitialize() {
  Engine::Node* target = targetObject ? targetObject.Get() : &node();
  auto* alpha = target->GetComponent<GameFramework::UI::IAlpha>();
  if (!alpha) GameFramework::LogManager::LogError("Fade without an opacity to fade: " + target->Path());
  alphaElement = std::make_shared<GameFramework::UI::AlphaElement>(alpha);
  alphaElement->SetAlpha(0);
  // The node that is scaled starts at 0, so the first show grows it.
  rectTransform().SetLocalScale(0.0f);
  // The factories hold a handle instead of this: callers share ownership of the animations and may
  // keep them after the component is gone, when the factory gives null.
  Engine::Handle<AlphaScaleVisibleController> self(this);
  showAnimation = std::make_shared<TweenAnimation>([self] { return self ? self->Move(1) : nullptr; });
  hideAnimation = std::make_shared<TweenAnimation>([self] { return self ? self->Move(0) : nullptr; });
}

Engine::TweenPtr AlphaScaleVisibleController::Move(float end) {
  // One driver for both, so the pair starts, stops and completes together;
  // each eases on its own curve from the values it has when the tween begins.
  struct Start {
    float alpha = 0;
    float scale = 0;
  };
  auto start = std::make_shared<Start>();
  std::weak_ptr<GameFramework::UI::AlphaElement> weak = alphaElement;
  Engine::RectTransform* rt = &rectTransform();
  const Engine::Ease scaleEase = isOutBack ? Engine::Ease::OutBack : Engine::Ease::InOutSine;
  auto t = Engine::Tweens::Float(0, 1, Duration(), [weak, rt, start, end, scaleEase](float p) {
    // From alpha 0.4 towards 1, p = 0.5 gives 0.4 + 0.6 * 0.5 = 0.7, as in-out sine is 0.5
    // halfway.
    if (auto a = weak.lock()) a->SetAlpha(start->alpha + (end - start->alpha) * Engine::Evaluate(Engine::Ease::InOutSine, p));
    // Out-back exceeds 1 before it settles, so a show from 0 briefly grows past full size.
    const float s = start->scale + (end - start->scale) * Engine::Evaluate(scaleEase, p);
    rt->SetLocalScale(Engine::Vector3{s, s, 1});
  });
  // Linear, because p is eased in the callback; another ease here would be applied on top of both
  // curves.
  t->SetEase(Engine::Ease::Linear).SetTarget(*this);
  // Start values are read when the tween starts, not when it is built, so a hide that interrupts a
  // show continues from the current look without a jump.
  t->OnStart([weak, rt, start] {
    auto a = weak.lock();
    start->alpha = a ? a->Alpha() : 0.0f;
    start->scale = rt->localScale().x;
  });
  return t;
}

std::shared_ptr<GameFramework::Animation::IAnimation> AlphaScaleVisibleController::ShowAnimation() {
  Initialize();
  return showAnimation;
}

std::shared_ptr<GameFramework::Animation::IAnimation> AlphaScaleVisibleController::HideAnimation() {
  Initialize();
  return hideAnimation;
}

}  // namespace Lorvane::UI
