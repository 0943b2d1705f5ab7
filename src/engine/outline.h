#pragma once
// A shadow drawn four times, at the diagonal offsets around the graphic: an
// outline that keeps text readable on busy backgrounds.
#include "engine/shadow.h"

namespace Engine {

class Outline : public Shadow {
 public:
  void DrawBefore(Graphic& graphic, DrawContext& context, const DrawContext::Override& base) override;
};

}  // namespace Engine
