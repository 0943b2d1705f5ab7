#pragma once
// Scales its node uniformly to fit inside its parent (FitInParent) or to
// cover it (EnvelopeParent), keeping its own aspect, whenever it is enabled.
#include "engine/component.h"

namespace Lorvane::UI {

class RectTransformAspectRatioFiller : public Engine::Component {
 public:
  enum class FillMode { None = 0, FitInParent = 1, EnvelopeParent = 2 };

  FillMode fillMode = FillMode::None;

  void OnEnable() override { Fill(); }
  // Applies the mode now (after the parent's size changed). A node or
  // parent without an area is left as it is.
  void Fill();
};

}  // namespace Lorvane::UI
