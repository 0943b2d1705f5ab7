/*
 * Redraws a graphic in one colour at a shifted place by overriding the draw context for a single
 * draw call.
 */
#include "engine/shadow.h"

#include "engine/graphic.h"

namespace Engine {

void Shadow::DrawCopy(Graphic& g, DrawContext& ctx, const DrawContext::Override& base, Vector2 offset) const {
  DrawContext::Override o = base;
  o.offset += offset;
  o.color = effectColor_;
  o.useGraphicAlpha = useGraphicAlpha_;
  ctx.SetOverride(o);
  g.Draw(ctx);
  // Without this, whatever draws next would stay shifted and tinted.
  ctx.SetOverride(base);
}

void Shadow::DrawBefore(Graphic& g, DrawContext& ctx, const DrawContext::Override& base) {
  DrawCopy(g, ctx, base, effectDistance());
}

}  // namespace Engine
