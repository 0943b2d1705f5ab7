#pragma once
// Golden-image comparison for screen tests: the share of pixels whose colour
// channels differ by more than a threshold.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace TestSupport {

// 1 when either image is missing or the sizes differ.
inline double DifferentShare(SDL_Surface* a, SDL_Surface* b, int threshold) {
  if (!a || !b || a->w != b->w || a->h != b->h) return 1;
  SDL_Surface* x = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* y = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
  long differing = 0;
  for (int row = 0; row < x->h; ++row) {
    const auto* p = static_cast<const Uint8*>(x->pixels) + row * x->pitch;
    const auto* q = static_cast<const Uint8*>(y->pixels) + row * y->pitch;
    for (int col = 0; col < x->w; ++col)
      for (int ch = 0; ch < 3; ++ch)
        if (std::abs(p[col * 4 + ch] - q[col * 4 + ch]) > threshold) {
          ++differing;
          break;
        }
  }
  const double share = static_cast<double>(differing) / (static_cast<double>(x->w) * x->h);
  SDL_FreeSurface(x);
  SDL_FreeSurface(y);
  return share;
}

inline double DifferentShare(const std::filesystem::path& a, const std::filesystem::path& b, int threshold = 16) {
  SDL_Surface* sa = IMG_Load(a.string().c_str());
  SDL_Surface* sb = IMG_Load(b.string().c_str());
  const double share = DifferentShare(sa, sb, threshold);
  if (sa) SDL_FreeSurface(sa);
  if (sb) SDL_FreeSurface(sb);
  return share;
}

}  // namespace TestSupport
