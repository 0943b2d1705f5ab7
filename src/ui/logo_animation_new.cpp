/*
 * Drives the light's fade and the glint as a pair: Play and Stop act on both, and either handle
 * may be null.
 */
#include "ui/logo_animation_new.h"

#include "engine/tweens.h"
#include "ui/shiny_animation.h"

namespace Lorvane::UI {

void LogoAnimationNew::OnInitialize() {
  if (Engine::Graphic* l = light.Get()) l->SetAlpha(0);
}

void LogoAnimationNew::Start() {
  Initialize();
  if (playOnAwake) Play();
}

void LogoAnimationNew::Play() {
  // Play may be called before Start, so it asks for initialization itself; Stop then ends an
  // earlier fade.
  Initialize();
  Stop();
  if (Engine::Graphic* l = light.Get()) {
    fade = Engine::Tweens::Fade(*l, 1, kFadeDuration);
    fade->SetEase(Engine::Ease::InOutSine);
  }
  if (ShinyAnimation* s = shinyAnimation.Get()) s->Play();
}

void LogoAnimationNew::Stop() {
  KillTween(fade);
  if (ShinyAnimation* s = shinyAnimation.Get()) s->Stop();
}

}  // namespace Lorvane::UI
