#pragma once
// An opacity that tells its changes.
#include "frame/event_list.h"
#include "ui/framework/i_alpha.h"

namespace GameFramework::UI {

class IAlphaElement : public IAlpha {
 public:
  virtual Event<IAlphaElement&, float>& OnAlphaChanged() = 0;
};

}  // namespace GameFramework::UI
