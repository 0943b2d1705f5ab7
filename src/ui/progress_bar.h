#pragma once
// A bar filled by its mask image's fill amount (0 empty, 1 full).
#include "engine/component.h"
#include "engine/image.h"

namespace Lorvane::UI {

class ProgressBar : public Engine::Component {
 public:
  // Bound from the template.
  Engine::Handle<Engine::Image> mask;

  // 0 without a mask.
  float Progress() const { return mask ? mask->fillAmount() : 0.0f; }
  // Clamped to 0..1 by the image.
  void SetProgress(float value) {
    if (Engine::Image* m = mask.Get()) m->SetFillAmount(value);
  }
};

}  // namespace Lorvane::UI
