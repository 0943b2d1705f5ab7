/*
 * Stores a text's settings and turns them into tinted quads, laying out only on demand. Setters
 * just record a value and call Changed(); the next GetLayout() adds the rect size and scale, and
 * calls TextShaper only if the result differs from the settings of the kept layout. Draw() goes
 * through GetLayout() and rasterises the runs that lack a usable texture. The preferred sizes run
 * layouts of their own and leave the kept one alone.
 */
#include "engine/text.h"

#include <cmath>
#include <limits>

#include "engine/draw_context.h"
#include "engine/node.h"
#include "engine/text_shaper.h"
#include "engine/texture.h"

namespace Engine {

#define LORVANE_TEXT_SETTER(Name, field, Type)         \
  void Text::Name(Type v) {                           \
    if (settings_.field == v) return;                 \
    settings_.field = std::move(v);                   \
    Changed();                                        \
  }
LORVANE_TEXT_SETTER(SetText, text, std::string)
LORVANE_TEXT_SETTER(SetFont, font, std::string)
LORVANE_TEXT_SETTER(SetBold, bold, bool)
LORVANE_TEXT_SETTER(SetAlignment, alignment, TextAnchor)
LORVANE_TEXT_SETTER(SetSupportRichText, richText, bool)
LORVANE_TEXT_SETTER(SetHorizontalOverflow, horizontalOverflow, HorizontalWrapMode)
LORVANE_TEXT_SETTER(SetVerticalOverflow, verticalOverflow, VerticalWrapMode)
LORVANE_TEXT_SETTER(SetResizeTextForBestFit, bestFit, bool)
LORVANE_TEXT_SETTER(SetDirection, direction, TextDirection)
LORVANE_TEXT_SETTER(SetLocale, locale, std::string)
#undef LORVANE_TEXT_SETTER

void Text::SetFontSize(float size) {
  // Clamped before the comparison, so asking for 0.5 when the size is already 1 changes nothing.
  size = std::max(1.0f, size);
  if (settings_.fontSize == size) return;
  settings_.fontSize = size;
  Changed();
}
void Text::SetLineSpacing(float s) {
  if (settings_.lineSpacing == s) return;
  settings_.lineSpacing = s;
  Changed();
}
void Text::SetResizeTextMinSize(float s) {
  s = std::max(1.0f, s);
  if (settings_.minSize == s) return;
  settings_.minSize = s;
  Changed();
}
void Text::SetResizeTextMaxSize(float s) {
  s = std::max(1.0f, s);
  if (settings_.maxSize == s) return;
  settings_.maxSize = s;
  Changed();
}

TextSettings Text::Current(float pixelScale) const {
  TextSettings s = settings_;
  s.rectSize = rectTransform().size();
  s.pixelScale = pixelScale > 0 ? pixelScale : 1;
  return s;
}

const TextLayout& Text::GetLayout(float pixelScale) {
  lastScale_ = pixelScale;
  TextSettings s = Current(pixelScale);
  if (!hasLayout_ || !(s == layoutSettings_)) {
    // Replacing the layout also drops the textures its runs hold, so the next Draw() rasterises
    // again.
    layout_ = TextShaper::Layout(s);
    layoutSettings_ = std::move(s);
    hasLayout_ = true;
  }
  return layout_;
}

float Text::preferredWidth() {
  TextSettings s = Current(lastScale_);
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.bestFit = false;
  return std::ceil(TextShaper::Layout(s).width);
}

float Text::preferredHeight() {
  // Horizontal wrapping keeps its setting, so this is the height at the rect's current width.
  TextSettings s = Current(lastScale_);
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.bestFit = false;
  return std::ceil(TextShaper::Layout(s).height);
}

void Text::Draw(DrawContext& ctx) {
  if (settings_.text.empty()) return;
  const TextLayout& layout = GetLayout(ctx.pixelScale());
  const Rect r = rectTransform().rect();
  const Color base = color();
  const float k = ctx.pixelScale() > 0 ? 1 / ctx.pixelScale() : 1;
  for (TextRun& run : layout_.runs) {
    // A texture works only with the renderer that made it, so another renderer means rasterising
    // again.
    if (!run.texture || !run.texture->valid() || run.texture->renderer() != ctx.renderer())
      if (!TextShaper::Rasterize(run, settings_.font, ctx.renderer())) continue;
    Color c = base;
    // A tag's colour replaces the text's, but alpha multiplies: 0.5 on a text at 0.5 draws at
    // 0.25.
    if (run.color) c = Color{run.color->r, run.color->g, run.color->b, run.color->a * base.a};
    const float w = static_cast<float>(run.texture->width()) * k;
    const float h = static_cast<float>(run.texture->height()) * k;
    // Layout y runs down from the rect's top and quad y runs up: with yMax 100, a run at y 10 and
    // 20 high starts at 70.
    const Rect quad{r.x + run.x, r.yMax() - run.y - h, w, h};
    ctx.DrawQuad(run.texture.get(), quad, {0, 0, 1, 1}, c);
  }
  (void)layout;
}

}  // namespace Engine
