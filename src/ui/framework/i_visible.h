#pragma once
// What can be shown and hidden: the two animations that do it.
#include <memory>

#include "ui/framework/animation/i_animation.h"

namespace GameFramework::UI {

class IVisible {
 public:
  virtual ~IVisible() = default;
  // Null when there is nothing to animate (the change is then instant).
  virtual std::shared_ptr<Animation::IAnimation> ShowAnimation() = 0;
  virtual std::shared_ptr<Animation::IAnimation> HideAnimation() = 0;
};

}  // namespace GameFramework::UI
