#pragma once
// A component that changes how the graphics on its node are drawn: it can
// draw each of them again behind (shadow, outline), change the override the
// graphic itself is drawn with (flip), or draw on top (shine).
#include "engine/component.h"
#include "engine/draw_context.h"

namespace Engine {

class Graphic;

class GraphicEffect : public Component {
 public:
  // Adjusts the override every draw of the node's graphics uses.
  virtual void Modify(DrawContext::Override& /*state*/) const {}
  // Draws before `graphic`, with `base` the override in force.
  virtual void DrawBefore(Graphic& /*graphic*/, DrawContext& /*context*/, const DrawContext::Override& /*base*/) {}
  // Draws after `graphic`.
  virtual void DrawAfter(Graphic& /*graphic*/, DrawContext& /*context*/, const DrawContext::Override& /*base*/) {}
};

}  // namespace Engine
