#pragma once
// Sizes its own node to what its content asks for (the layout group or text
// on the same node), per axis; the other axis is left alone.
#include "engine/component.h"

namespace Engine {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode m) { fit_[0] = m; }
  FitMode verticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode m) { fit_[1] = m; }

  // Layout pass (the rebuilder calls this after measuring the node).
  void SetLayout(int axis);
  void LateUpdate() override;

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
