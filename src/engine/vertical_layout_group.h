#pragma once
// Children stacked top to bottom (bottom to top when reversed).
#include "engine/linear_layout_group.h"

namespace Engine {

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace Engine
