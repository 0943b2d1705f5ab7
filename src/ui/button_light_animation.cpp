/*
 * Runs one endless yoyo tween whose single progress value sets scale, width and opacity together.
 * Each step derives from the size captured in Awake, so Play must come after it.
 */
#include "ui/button_light_animation.h"

#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/tweens.h"

namespace Lorvane::UI {

void ButtonLightAnimation::Awake() { size = rectTransform().size(); }

void ButtonLightAnimation::Start() {
  if (playOnAwake) Play();
}

float ButtonLightAnimation::WidthAt(float scale) const {
  // The formula divides by scale, so zero gets the captured width instead.
  if (scale == 0) return size.x;
  // Scaling multiplies this width again, so the glow appears (scale - 1) * size.y wider. At 200 by
  // 50 and scale 1.2 the result is (10 + 200) / 1.2 = 175, which shows as 210 by 60: both sides
  // gain 10.
  return ((scale - 1) * size.y + size.x) / scale;
}

void ButtonLightAnimation::SetAlpha(float alpha) {
  // A canvas group is preferred because it fades the children too; a graphic is used only when
  // there is none.
  if (auto* group = node().GetComponent<Engine::CanvasGroup>())
    group->SetAlpha(alpha);
  else if (auto* graphic = node().GetComponent<Engine::Graphic>())
    graphic->SetAlpha(alpha);
}

void ButtonLightAnimation::Play() {
  Stop();
  Engine::RectTransform& rt = rectTransform();
  rt.SetSize(size);
  rt.SetLocalScale(1.0f);
  SetAlpha(1);
  // Swell and fade, then back: one yoyo of a single driver, so the glow
  // never drifts from its captured size over the loops.
  Engine::Handle<ButtonLightAnimation> self(this);
  tween = Engine::Tweens::Float(0, 1, kHalfPeriod, [self](float p) {
    if (!self) return;
    const float scale = 1 + (kScale - 1) * p;
    Engine::RectTransform& r = self->rectTransform();
    r.SetLocalScale(Engine::Vector3{scale, scale, 1});
    r.SetSize({self->WidthAt(scale), self->size.y});
    self->SetAlpha(1 + (kAlpha - 1) * p);
  });
  tween->SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo).SetTarget(*this);
}

void ButtonLightAnimation::Stop() { KillTween(tween); }

}  // namespace Lorvane::UI
