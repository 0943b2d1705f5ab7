#pragma once
// Base of everything drawn with a colour (images, texts). Drawing itself is
// the renderer's business; this holds what tweens, fades and raycasts need.
#include "engine/component.h"
#include "engine/math_types.h"

namespace Engine {

class DrawContext;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    MarkDirty();
  }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { SetColor(color_.WithAlpha(a)); }
  // Whether pointer input can hit this graphic.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  unsigned version() const { return version_; }

  // Draws in the node's local space; the renderer calls it in tree order
  // with the node's transform, group alpha and mask clip already set.
  virtual void Draw(DrawContext& /*context*/) {}

 protected:
  void MarkDirty() { ++version_; }

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  unsigned version_ = 0;
};

}  // namespace Engine
