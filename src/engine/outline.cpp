/*
 * Draws four shadow copies, one per sign combination: distance (2, 1) gives (2, 1), (2, -1), (-2,
 * 1) and (-2, -1).
 */
#include "engine/outline.h"

namespace Engine {

void Outline::DrawBefore(Graphic& g, DrawContext& ctx, const DrawContext::Override& base) {
  const Vector2 d = effectDistance();
  for (Vector2 o : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
    DrawCopy(g, ctx, base, o);
}

}  // namespace Engine
