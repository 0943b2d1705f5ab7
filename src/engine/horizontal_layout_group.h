#pragma once
// Children side by side, left to right (right to left when reversed).
#include "engine/linear_layout_group.h"

namespace Engine {

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace Engine
