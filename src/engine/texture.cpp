/*
 * Uploads surfaces as textures and works out which parts of them are solid, so that a draw can
 * skip blending there. FromSurface scans the alpha, uploads the picture and then builds a summed
 * table from the same surface. RegionOpaque and OpaqueCore answer from that table later without
 * touching pixels again. Construction and destruction keep the cache's set of live textures in
 * step.
 */
#include "engine/texture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/texture_cache.h"

namespace Engine {
namespace {
// Without an alpha mask the surface counts as opaque. An alpha format that is not 4 bytes per
// pixel, or a failed lock, gives false, which merely keeps blending on.
bool IsOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  const Uint32 mask = s->format->Amask;
  for (int y = 0; y < s->h && opaque; ++y) {
    // The pitch is in bytes and may include padding, so the row offset is added before the cast to
    // pixels.
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & mask) != mask) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}
}  // namespace

Texture::Texture(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h)
    : renderer_(renderer), texture_(texture), width_(w), height_(h) {
  TextureCache::Register(this);
}

Texture::~Texture() {
  // The handle is already null if the cache released it with its renderer, which prevents a second
  // destroy.
  if (texture_) SDL_DestroyTexture(texture_);
  TextureCache::Unregister(this);
}

void Texture::BuildClearSums(SDL_Surface* s) {
  constexpr int kMaxPixels = 512 * 512;
  if (opaque_ || !s->format->Amask || s->format->BytesPerPixel != 4 || s->w * s->h > kMaxPixels) return;
  if (SDL_LockSurface(s) != 0) return;
  const int w = s->w, h = s->h;
  const Uint32 mask = s->format->Amask;
  // The extra row and column stay zero, so lookups along the top and left edges need no special
  // case.
  clearSums_.assign(static_cast<std::size_t>((w + 1) * (h + 1)), 0);
  for (int y = 0; y < h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    unsigned line = 0;
    for (int x = 0; x < w; ++x) {
      // The count so far in this row plus the entry above gives the see-through pixels in the
      // whole rectangle from the origin to here.
      line += (row[x] & mask) != mask ? 1u : 0u;
      clearSums_[(y + 1) * (w + 1) + x + 1] = clearSums_[y * (w + 1) + x + 1] + line;
    }
  }
  SDL_UnlockSurface(s);
}

bool Texture::RegionOpaque(int x, int y, int w, int h) const {
  if (opaque_) return true;
  if (clearSums_.empty() || w <= 0 || h <= 0) return false;
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
  if (x0 >= x1 || y0 >= y1) return false;
  const int stride = width_ + 1;
  // Subtracting the areas above and to the left removes their shared corner twice, so it is added
  // back once.
  const unsigned clear = clearSums_[y1 * stride + x1] - clearSums_[y0 * stride + x1] -
                         clearSums_[y1 * stride + x0] + clearSums_[y0 * stride + x0];
  return clear == 0;
}

void Texture::OpaqueCore(int& x, int& y, int& w, int& h) const {
  if (clearSums_.empty() || w <= 0 || h <= 0) {
    if (!opaque_) w = h = 0;
    return;
  }
  // Results are remembered under the exact rectangle asked for, before clamping, so a repeated
  // draw skips the peeling.
  for (const CoreEntry& e : cores_)
    if (e.x == x && e.y == y && e.w == w && e.h == h) {
      x = e.cx, y = e.cy, w = e.cw, h = e.ch;
      return;
    }
  int x0 = x, y0 = y, x1 = x + w, y1 = y + h;
  const int stride = width_ + 1;
  auto clear = [&](int ax, int ay, int bx, int by) {
    return clearSums_[by * stride + bx] - clearSums_[ay * stride + bx] - clearSums_[by * stride + ax] +
           clearSums_[ay * stride + ax];
  };
  x0 = std::clamp(x0, 0, width_), x1 = std::clamp(x1, 0, width_);
  y0 = std::clamp(y0, 0, height_), y1 = std::clamp(y1, 0, height_);
  // Peel off the edge line with the largest share of see-through pixels
  // until what is left is solid.
  while (x0 < x1 && y0 < y1 && clear(x0, y0, x1, y1) > 0) {
    // Shares are compared rather than counts, so edge length does not matter: 2 clear pixels of 4
    // on the left (0.5) go before 3 of 10 on top (0.3).
    const float fw = static_cast<float>(x1 - x0), fh = static_cast<float>(y1 - y0);
    const float left = clear(x0, y0, x0 + 1, y1) / fh, right = clear(x1 - 1, y0, x1, y1) / fh;
    const float top = clear(x0, y0, x1, y0 + 1) / fw, bottom = clear(x0, y1 - 1, x1, y1) / fw;
    const float m = std::max(std::max(left, right), std::max(top, bottom));
    // Ties go left first. A 5 x 5 region with one hole in the centre has clean edges, so it loses
    // columns 0, 1 and 2 and keeps a 2 x 5 core.
    if (m == left) {
      ++x0;
    } else if (m == right) {
      --x1;
    } else if (m == top) {
      ++y0;
    } else {
      --y1;
    }
  }
  CoreEntry e{x, y, w, h, x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (e.cw == 0 || e.ch == 0) e.cw = e.ch = 0;
  if (cores_.size() >= 32) cores_.clear();
  cores_.push_back(e);
  x = e.cx, y = e.cy, w = e.cw, h = e.ch;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return nullptr;
  // Measured on the caller's surface, because the converted copy no longer carries alpha.
  const bool opaque = IsOpaque(surface);
  // A solid picture is stored in the frame's own XRGB format, so drawing it
  // is a plain copy of rows (full-screen backgrounds every frame).
  SDL_Surface* solid = opaque && surface->format->format != SDL_PIXELFORMAT_RGB888
                           ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0)
                           : nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, solid ? solid : surface);
  if (solid) SDL_FreeSurface(solid);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  auto tex = std::shared_ptr<Texture>(new Texture(renderer, t, surface->w, surface->h));
  // Must be set before BuildClearSums, which returns early for an opaque texture.
  tex->opaque_ = opaque;
  tex->BuildClearSums(surface);
  return tex;
}

}  // namespace Engine
