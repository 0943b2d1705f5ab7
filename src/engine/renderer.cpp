/*
 * Turns the scene into one finished picture per OnRender signal. Render first settles where to
 * draw, either an offscreen texture or the window surface itself, then clears it, walks the scene
 * roots through DrawTree and presents. DrawTree recurses depth first, handing group alpha down as
 * an argument and the mask clip through the shared DrawContext, so each level has to put the clip
 * back. CaptureFrame reads the pixels of the last frame from wherever Render left them, and
 * SaveScreenshot encodes that copy as PNG.
 */
#include "engine/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/application.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/debug.h"
#include "engine/draw_context.h"
#include "engine/graphic.h"
#include "engine/graphic_effect.h"
#include "engine/mask.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/texture_cache.h"

namespace Engine {
namespace {
// Rounds to nearest rather than truncating, so 0.5 gives 127.5 and then 128; values outside 0 to 1
// are clamped first so the cast cannot wrap.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

// No clip yet means b alone is the clip. Rectangles that do not overlap give zero size instead of
// a negative one: spans 0..100 and 150..200 give x0 = 150, x1 = 100 and width max(0, -50) = 0,
// which DrawTree tests for.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

Renderer::Renderer(Application& app) : app_(app) {
  current_ = this;
  renderConnection_ = app.OnRender.Connect([this](SDL_Renderer* r) { Render(r); });
}

Renderer::~Renderer() {
  // Disconnect before anything is released, so no OnRender can reach a renderer that is half torn
  // down.
  renderConnection_.Reset();
  // When the application is already gone, SDL freed every texture with its
  // renderer; only forget the pointers then.
  const bool alive = Application::Current() == &app_ && app_.renderer() == sdl_ && sdl_;
  if (alive) {
    ReleaseTarget();
  } else {
    target_ = nullptr;
  }
  if (sdl_) TextureCache::ReleaseAll(sdl_, alive);
  // A renderer constructed later has already replaced current_, and must stay current when this
  // one goes.
  if (current_ == this) current_ = nullptr;
}

void Renderer::ReleaseTarget() {
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  targetW_ = targetH_ = 0;
}

// Leaves one of three states: a target texture of w by h, direct drawing with the size noted, or
// neither when the texture cannot be created. Render and CaptureFrame tell them apart by target_
// alone; null means the window is drawn to and read from.
void Renderer::EnsureTarget(SDL_Renderer* sdl, int w, int h) {
  if (sdl != sdl_) {
    // A new SDL renderer (the application reopened): textures of the old one are gone.
    if (sdl_) TextureCache::ReleaseAll(sdl_, false);
    target_ = nullptr;
    direct_ = false;
    targetW_ = targetH_ = 0;
    sdl_ = sdl;
  }
  // Direct mode has no texture, so it records its size too; otherwise the checks below would run
  // again on every frame.
  if ((target_ || direct_) && targetW_ == w && targetH_ == h) return;
  ReleaseTarget();
  // The software renderer drawing into an XRGB window surface already gives
  // stable bits, and its surface keeps the frame after present: no target
  // needed (a copy of the whole frame saved each frame).
  SDL_RendererInfo info;
  SDL_Window* window = SDL_RenderGetWindow(sdl);
  if (SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) && window &&
      SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888) {
    direct_ = true;
    targetW_ = w;
    targetH_ = h;
    return;
  }
  direct_ = false;
  target_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target_) {
    Debug::LogWarning(std::string("No render target, drawing straight to the window: ") + SDL_GetError());
    return;
  }
  targetW_ = w;
  targetH_ = h;
}

// The node's own graphics come before its children, so children appear on top. Inactive or dying
// nodes take their whole subtree with them.
void Renderer::DrawTree(Node& node, DrawContext& ctx, float parentAlpha) {
  if (!node.activeSelf() || node.destroying()) return;
  float alpha = parentAlpha;
  const Mask* mask = nullptr;
  for (const auto& c : node.components()) {
    if (!c->enabled()) continue;
    // Alpha multiplies down the tree: a group of 0.5 under a parent at 0.5 draws at 0.25, or at
    // 0.5 when it ignores parent groups.
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
    if (auto* m = dynamic_cast<Mask*>(c.get())) mask = m;
  }
  // A fully faded subtree draws nothing.
  if (alpha <= 0) return;

  ctx.SetTransform(node.rectTransform());
  ctx.SetGroupAlpha(alpha);

  // Hiding the mask graphic skips every graphic and effect on this node, but its children are
  // still clipped and drawn.
  if (!mask || mask->showMaskGraphic()) {
    std::vector<GraphicEffect*> effects;
    DrawContext::Override base;
    for (const auto& c : node.components())
      if (auto* e = dynamic_cast<GraphicEffect*>(c.get()); e && e->enabled()) {
        effects.push_back(e);
        // All enabled effects contribute to one override before the first graphic is drawn, so
        // each graphic sees their combined result whatever the component order.
        e->Modify(base);
      }
    for (const auto& c : node.components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->enabled()) continue;
      for (GraphicEffect* e : effects) {
        e->DrawBefore(*g, ctx, base);
        // An effect may leave its own transform in the context, so the node's is set again after
        // each effect and after the graphic itself.
        ctx.SetTransform(node.rectTransform());
      }
      ctx.SetOverride(base);
      g->Draw(ctx);
      ctx.SetTransform(node.rectTransform());
      for (GraphicEffect* e : effects) {
        e->DrawAfter(*g, ctx, base);
        ctx.SetTransform(node.rectTransform());
      }
      // Cleared per graphic, so that the next graphic's DrawBefore and the child nodes do not
      // inherit it.
      ctx.ClearOverride();
    }
  }

  if (node.childCount() == 0) return;
  const std::optional<Rect> outer = ctx.clip();
  if (mask) {
    // Nested masks can only shrink the clip. The node's own graphics were drawn above under the
    // outer clip, so a mask does not cut its own node. Returning on an empty area is fine here
    // because the clip has not been changed yet.
    const std::optional<Rect> inner = Intersect(outer, ctx.WindowBounds(node.rectTransform().rect()));
    if (inner->width <= 0 || inner->height <= 0) return;
    ctx.SetClip(inner);
  }
  // Index loop: a draw may not change the tree, but the size is read once per step.
  for (std::size_t i = 0; i < node.childCount(); ++i) DrawTree(*node.child(i), ctx, alpha);
  // Siblings drawn after this node must see the clip it was given.
  if (mask) ctx.SetClip(outer);
}

void Renderer::Render(SDL_Renderer* sdl) {
  if (!sdl) return;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w <= 0 || h <= 0) return;
  EnsureTarget(sdl, w, h);
  // Bound before the clip reset and the clears, since those act on the current render target.
  if (target_) SDL_SetRenderTarget(sdl, target_);
  mapping_ = CanvasMapping::Fit(w, h, Canvas::Size());

  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  const Rect vp = mapping_.viewport();
  // Bars only where the canvas leaves room for them; each pixel is cleared once.
  if (vp.x > 0 || vp.y > 0 || vp.width < static_cast<float>(w) || vp.height < static_cast<float>(h)) {
    SDL_SetRenderDrawColor(sdl, Byte(barColor_.r), Byte(barColor_.g), Byte(barColor_.b), 255);
    SDL_RenderClear(sdl);
  }
  SDL_SetRenderDrawColor(sdl, Byte(clearColor_.r), Byte(clearColor_.g), Byte(clearColor_.b), 255);
  const SDL_Rect canvasRect{static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(std::ceil(vp.width)),
                            static_cast<int>(std::ceil(vp.height))};
  SDL_RenderFillRect(sdl, &canvasRect);

  DrawContext ctx(sdl, mapping_);
  ctx.SetClip(std::nullopt);
  const auto& roots = Scene::Current().roots();
  for (std::size_t i = 0; i < roots.size(); ++i) DrawTree(*roots[i], ctx, 1.0f);
  drawCalls_ = ctx.drawCalls();
  ++framesDrawn_;

  SDL_RenderSetClipRect(sdl, nullptr);
  if (target_) {
    // The window has to be the target again before the copy, as a texture cannot be copied onto
    // itself and present shows the window.
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderCopy(sdl, target_, nullptr, nullptr);
  }
  SDL_RenderPresent(sdl);
}

SDL_Surface* Renderer::CaptureFrame() {
  SDL_Renderer* sdl = app_.renderer();
  if (!sdl) {
    Debug::LogError("Screenshot: no renderer");
    return nullptr;
  }
  // Also draws when the application has a different SDL renderer than the last frame used, because
  // the old target belongs to the old one.
  if (framesDrawn_ == 0 || sdl != sdl_) Render(sdl);
  // SDL reads pixels and reports the output size from the bound target, so it is bound for both
  // calls and unbound again before returning.
  if (target_) SDL_SetRenderTarget(sdl, target_);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (s && SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGB888, s->pixels, s->pitch) != 0) {
    Debug::LogError(std::string("Screenshot: reading the frame failed: ") + SDL_GetError());
    SDL_FreeSurface(s);
    s = nullptr;
  }
  if (target_) SDL_SetRenderTarget(sdl, nullptr);
  return s;
}

bool Renderer::SaveScreenshot(const std::string& path) {
  SDL_Surface* s = CaptureFrame();
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Debug::LogError("Screenshot '" + path + "' failed: " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace Engine
