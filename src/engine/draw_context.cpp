#include "engine/draw_context.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/rect_transform.h"
#include "engine/texture.h"

namespace Engine {
namespace {
// Clamping keeps the value within a byte, and rounding makes 0.5 into 128 rather than 127.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
}  // namespace

void DrawContext::SetTransform(const RectTransform& t) {
  // Three sample points capture the whole mapping, provided it is affine: a local point is then
  // origin_ + ax_ * x + ay_ * y.
  origin_ = t.LocalToWorld({0, 0});
  ax_ = t.LocalToWorld({1, 0}) - origin_;
  ay_ = t.LocalToWorld({0, 1}) - origin_;
  localRect_ = t.rect();
}

void DrawContext::SetClip(std::optional<Rect> clip) {
  clip_ = clip;
  if (!renderer_) return;
  // Having no clip still limits drawing to the viewport, not to the whole window.
  Rect r = clip ? *clip : mapping_.viewport();
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  // Rounds outwards so partly covered edge pixels stay visible: 10.4 to 20.2 becomes 10 to 21.
  const int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
  SDL_Rect sr{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(renderer_, &sr);
}

// An override replaces the colour, but the graphic's own alpha counts only if useGraphicAlpha is
// set. Group alpha applies either way: 0.5 override, 0.8 graphic and 0.5 group give 0.2.
Color DrawContext::Resolve(Color c) const {
  if (override_.color) {
    const Color o = *override_.color;
    return {o.r, o.g, o.b, o.a * (override_.useGraphicAlpha ? c.a : 1.0f) * groupAlpha_};
  }
  return {c.r, c.g, c.b, c.a * groupAlpha_};
}

Vector2 DrawContext::ToWindow(Vector2 p) const {
  // Mirrors about the rect's centre: in a rect from 0 to 100, x = 10 becomes 90. The offset is
  // added afterwards, so flips do not reverse it.
  if (override_.flipHorizontal) p.x = 2 * localRect_.center().x - p.x;
  if (override_.flipVertical) p.y = 2 * localRect_.center().y - p.y;
  p += override_.offset;
  const Vector2 canvas = origin_ + ax_ * p.x + ay_ * p.y;
  return mapping_.CanvasToWindow(canvas);
}

Rect DrawContext::WindowBounds(Rect r) const {
  // All four corners are needed, because under rotation any of them can be the outermost.
  const Vector2 c[4] = {ToWindow({r.x, r.y}), ToWindow({r.xMax(), r.y}), ToWindow({r.x, r.yMax()}),
                        ToWindow({r.xMax(), r.yMax()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool DrawContext::Conformal() const {
  // Axes of equal length at right angles: a turn and a uniform scale.
  const float lx = ax_.x * ax_.x + ax_.y * ax_.y, ly = ay_.x * ay_.x + ay_.y * ay_.y;
  const float dot = ax_.x * ay_.x + ax_.y * ay_.y;
  return lx > 0 && std::fabs(lx - ly) <= 1e-3f * lx && std::fabs(dot) <= 1e-3f * lx;
}

bool DrawContext::AxisAligned() const {
  constexpr float kEps = 1e-4f;
  // Tests only the cross terms, so scaling and mirroring pass, but a quarter turn does not.
  return std::fabs(ax_.y) < kEps && std::fabs(ay_.x) < kEps;
}

void DrawContext::CopyOpaqueAware(const Texture* texture, const SDL_Rect& src, const SDL_FRect& d, bool solid) {
  SDL_Texture* tex = texture->sdl();
  // Opaque parts drawn opaque are copied, not blended: software blending
  // costs several times a copy, and backgrounds and cards are mostly solid.
  if (!solid) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, tex, &src, &d);
    return;
  }
  if (texture->RegionOpaque(src.x, src.y, src.w, src.h)) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, tex, &src, &d);
    return;
  }
  // These start as the source rect and come back from OpaqueCore as the opaque part inside it.
  int cx = src.x, cy = src.y, cw = src.w, ch = src.h;
  texture->OpaqueCore(cx, cy, cw, ch);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // A core too small to pay for the extra calls: blend the whole.
  if (cw * ch * 2 < src.w * src.h) {
    // The limit is half the area: in a 100x100 source, a 60x60 core is blended whole (7200 <
    // 10000), while an 80x80 one is split.
    SDL_RenderCopyF(renderer_, tex, &src, &d);
    return;
  }
  const float sx = d.w / static_cast<float>(src.w), sy = d.h / static_cast<float>(src.h);
  // Both mappings send a given source pixel to one whole window pixel, so neighbouring parts meet
  // without a gap or an overlap.
  auto dx = [&](int px) { return std::round(d.x + static_cast<float>(px - src.x) * sx); };
  auto dy = [&](int py) { return std::round(d.y + static_cast<float>(py - src.y) * sy); };
  auto part = [&](int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect s{x0, y0, x1 - x0, y1 - y0};
    const float fx0 = dx(x0), fy0 = dy(y0);
    const SDL_FRect f{fx0, fy0, dx(x1) - fx0, dy(y1) - fy0};
    if (f.w > 0 && f.h > 0) SDL_RenderCopyF(renderer_, tex, &s, &f);
  };
  const int sx1 = src.x + src.w, sy1 = src.y + src.h, cx1 = cx + cw, cy1 = cy + ch;
  part(src.x, src.y, sx1, cy);   // rim above
  part(src.x, cy1, sx1, sy1);    // rim below
  part(src.x, cy, cx, cy1);      // rim left
  part(cx1, cy, sx1, cy1);       // rim right
  // The blend mode stays set on the texture, so the rim is finished before switching to plain
  // copying for the core.
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  part(cx, cy, cx1, cy1);
}

void DrawContext::DrawQuad(const Texture* texture, Rect localRect, Rect uv, Color color) {
  Mesh m;
  m.quads.push_back({localRect, uv});
  DrawMesh(texture, m, color);
}

void DrawContext::FillRect(Rect localRect, Color color) { DrawQuad(nullptr, localRect, {0, 0, 1, 1}, color); }

void DrawContext::DrawMesh(const Texture* texture, const Mesh& mesh, Color color) {
  if (!renderer_ || mesh.empty()) return;
  const Color c = Resolve(color);
  if (c.a <= 0) return;
  SDL_Texture* tex = texture ? texture->sdl() : nullptr;
  if (texture && !tex) return;
  const SDL_Color sc = ToSdl(c);
  const float tw = texture ? static_cast<float>(texture->width()) : 1;
  const float th = texture ? static_cast<float>(texture->height()) : 1;
  // Texture pixels of a quad's uv rectangle (uv y grows upwards, rows downwards).
  auto sourceRect = [tw, th](const Rect& uv) {
    return SDL_Rect{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround((1 - uv.yMax()) * th)),
                    std::max(1, static_cast<int>(std::lround(uv.width * tw))),
                    std::max(1, static_cast<int>(std::lround(uv.height * th)))};
  };

  std::vector<SDL_Vertex> verts;
  auto addVertex = [&](Vector2 local, Vector2 uv, Color tint = Color::White()) {
    const Vector2 w = ToWindow(local);
    const SDL_Color vc = tint == Color::White() ? sc : ToSdl(c * tint);
    verts.push_back(SDL_Vertex{{w.x, w.y}, vc, {uv.x, 1 - uv.y}});
  };

  if (!mesh.quads.empty()) {
    if (AxisAligned()) {
      if (tex) {
        SDL_SetTextureColorMod(tex, sc.r, sc.g, sc.b);
        SDL_SetTextureAlphaMod(tex, sc.a);
      } else {
        // Opaque fills need no blending: the software renderer then just stores pixels.
        SDL_SetRenderDrawBlendMode(renderer_, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, sc.r, sc.g, sc.b, sc.a);
      }
      for (const MeshQuad& q : mesh.quads) {
        const Vector2 a = ToWindow({q.rect.x, q.rect.y});
        const Vector2 b = ToWindow({q.rect.xMax(), q.rect.yMax()});
        const SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        if (dst.w <= 0 || dst.h <= 0) continue;
        ++drawCalls_;
        if (!tex) {
          const float x0 = std::round(dst.x), y0 = std::round(dst.y);
          const SDL_FRect d{x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
          SDL_RenderFillRectF(renderer_, &d);
          continue;
        }
        const SDL_Rect src = sourceRect(q.uv);
        // Whole-pixel edges: neighbouring quads (nine slices) share their
        // edge exactly, with no seam between them.
        const float x0 = std::round(dst.x), y0 = std::round(dst.y);
        SDL_FRect d{x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
        if (std::fabs(dst.w - static_cast<float>(src.w)) < 1 && std::fabs(dst.h - static_cast<float>(src.h)) < 1) {
          // Drawn at its own pixel size (text, sprites rasterised for this
          // size): never resampled.
          d.w = static_cast<float>(src.w);
          d.h = static_cast<float>(src.h);
        }
        if (d.w <= 0 || d.h <= 0) continue;
        // a.x > b.x: mirrored horizontally; window y grows downwards, so an
        // upright quad has a.y > b.y and anything else is mirrored vertically.
        int flip = SDL_FLIP_NONE;
        if (a.x > b.x) flip |= SDL_FLIP_HORIZONTAL;
        if (a.y < b.y) flip |= SDL_FLIP_VERTICAL;
        if (flip == SDL_FLIP_NONE) {
          CopyOpaqueAware(texture, src, d, sc.a == 255);
        } else {
          SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
          SDL_RenderCopyExF(renderer_, tex, &src, &d, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
      }
    } else if (tex && Conformal()) {
      // Turned (not skewed) textured quads are one rotated copy each: the
      // software renderer rotates a copy several times faster than it fills
      // the same pixels as triangles, and slowly turning full-screen layers
      // (the light rays behind the loading screen) are exactly this case.
      SDL_SetTextureColorMod(tex, sc.r, sc.g, sc.b);
      SDL_SetTextureAlphaMod(tex, sc.a);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      for (const MeshQuad& q : mesh.quads) {
        const Vector2 p0 = ToWindow({q.rect.x, q.rect.y});
        const Vector2 ex = ToWindow({q.rect.xMax(), q.rect.y}) - p0;
        const Vector2 ey = ToWindow({q.rect.x, q.rect.yMax()}) - p0;
        const float w = std::sqrt(ex.x * ex.x + ex.y * ex.y), h = std::sqrt(ey.x * ey.x + ey.y * ey.y);
        if (w < 0.5f || h < 0.5f) continue;
        const SDL_Rect src = sourceRect(q.uv);
        const Vector2 centre = p0 + (ex + ey) * 0.5f;
        const SDL_FRect d{centre.x - w / 2, centre.y - h / 2, w, h};
        // Window y grows downwards: an upright quad's local y axis points up
        // the window, so a positive cross product means a mirrored quad.
        const bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
        const double degrees = std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979323846;
        ++drawCalls_;
        SDL_RenderCopyExF(renderer_, tex, &src, &d, degrees, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
      }
    } else {
      for (const MeshQuad& q : mesh.quads) {
        const Vector2 p0{q.rect.x, q.rect.y}, p1{q.rect.xMax(), q.rect.y}, p2{q.rect.xMax(), q.rect.yMax()},
            p3{q.rect.x, q.rect.yMax()};
        const Vector2 t0{q.uv.x, q.uv.y}, t1{q.uv.xMax(), q.uv.y}, t2{q.uv.xMax(), q.uv.yMax()},
            t3{q.uv.x, q.uv.yMax()};
        addVertex(p0, t0);
        addVertex(p1, t1);
        addVertex(p2, t2);
        addVertex(p0, t0);
        addVertex(p2, t2);
        addVertex(p3, t3);
      }
    }
  }
  for (const MeshVertex& v : mesh.triangles) addVertex(v.position, v.uv, v.color);
  if (!verts.empty()) {
    if (tex) {
      SDL_SetTextureColorMod(tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(tex, 255);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
  }
}

}  // namespace Engine
