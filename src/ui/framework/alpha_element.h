#pragma once
// Wraps an opacity so that its changes are told; a write of the value it
// already has tells nothing.
#include "ui/framework/i_alpha_element.h"
#include "ui/framework/interface_ref.h"

namespace GameFramework::UI {

class AlphaElement : public IAlphaElement {
 public:
  explicit AlphaElement(IAlpha* alpha) : alpha(alpha) {}

  // 0 when the wrapped opacity is gone.
  float Alpha() const override { return alpha ? alpha->Alpha() : 0.0f; }
  void SetAlpha(float value) override;
  Event<IAlphaElement&, float>& OnAlphaChanged() override { return onAlphaChanged; }

 private:
  InterfaceRef<IAlpha> alpha;
  Event<IAlphaElement&, float> onAlphaChanged;
};

}  // namespace GameFramework::UI
