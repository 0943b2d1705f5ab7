#pragma once
// Draws the graphics of its node once more behind themselves, offset and in
// one colour: a drop shadow for cards, buttons and text.
#include "engine/graphic_effect.h"

namespace Engine {

class Shadow : public GraphicEffect {
 public:
  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color c) { effectColor_ = c; }
  // Offset in canvas units (x right, y up).
  Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 d) { effectDistance_ = d; }
  // Whether the graphic's alpha fades the shadow with it.
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool v) { useGraphicAlpha_ = v; }

  void DrawBefore(Graphic& graphic, DrawContext& context, const DrawContext::Override& base) override;

 protected:
  // One copy of the graphic at `offset` in the effect colour.
  void DrawCopy(Graphic& graphic, DrawContext& context, const DrawContext::Override& base, Vector2 offset) const;

 private:
  Color effectColor_{0, 0, 0, 0.5f};
  Vector2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

}  // namespace Engine
