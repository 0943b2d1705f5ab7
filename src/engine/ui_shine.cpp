/*
 * Sweeps a slanted band of light across a graphic. Update turns the clock into a location from 0
 * to 1 and holds it at 1 during the pause between sweeps. DrawAfter draws nothing at either end,
 * and otherwise builds the band there and clips it to the graphic.
 */
#include "engine/ui_shine.h"

#include <cmath>

#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/time.h"

namespace Engine {

void UIShine::Update() {
  if (!play_) return;
  clock_ += ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
  const float period = duration_ + interval_;
  // Keeps the overshoot: with duration 1 and interval 2, a clock of 3.5 wraps to 0.5, halfway
  // through the next sweep.
  clock_ = std::fmod(clock_, period);
  location_ = clock_ < duration_ ? clock_ / duration_ : 1;
}

void UIShine::DrawAfter(Graphic& graphic, DrawContext& ctx, const DrawContext::Override& base) {
  if (location_ <= 0 || location_ >= 1 || ctx.silhouette()) return;
  const Rect r = graphic.rectTransform().rect();
  const float band = r.width * width_;
  const float slant = std::tan(rotation_ * 3.14159265f / 180) * r.height / 2;
  // The band's centre runs from beyond the left edge to beyond the right one.
  const float reach = band / 2 + std::fabs(slant);
  const float cx = r.x - reach + (r.width + 2 * reach) * location_;
  const float y0 = r.y, y1 = r.yMax();
  auto vertex = [](float x, float y, float a) { return MeshVertex{{x, y}, {0, 0}, Color{1, 1, 1, a}}; };
  // Three strips across the band: clear edge, bright centre line, clear edge.
  const float xs[3] = {cx - band / 2, cx, cx + band / 2};
  const float as[3] = {0, 1, 0};
  Mesh m;
  for (int i = 0; i < 2; ++i) {
    const MeshVertex bl = vertex(xs[i] - slant, y0, as[i]), tl = vertex(xs[i] + slant, y1, as[i]);
    const MeshVertex br = vertex(xs[i + 1] - slant, y0, as[i + 1]), tr = vertex(xs[i + 1] + slant, y1, as[i + 1]);
    m.triangles.insert(m.triangles.end(), {bl, br, tr, bl, tr, tl});
  }
  const std::optional<Rect> outer = ctx.clip();
  Rect clip = ctx.WindowBounds(r);
  if (outer) {
    const float x0 = std::max(clip.x, outer->x), yy0 = std::max(clip.y, outer->y);
    // Without overlap the size is held at zero rather than going negative.
    const float x1 = std::min(clip.xMax(), outer->xMax()), yy1 = std::min(clip.yMax(), outer->yMax());
    clip = {x0, yy0, std::max(0.0f, x1 - x0), std::max(0.0f, yy1 - yy0)};
  }
  ctx.SetClip(clip);
  ctx.SetOverride(base);
  ctx.DrawMesh(nullptr, m, color_.WithAlpha(color_.a * graphic.color().a));
  // Puts the caller's clip back for whatever is drawn next.
  ctx.SetClip(outer);
}

}  // namespace Engine
