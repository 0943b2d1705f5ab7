#pragma once
// One GPU texture, owned. The texture cache knows every live one, so when the
// renderer goes away they are all released together and read as empty after,
// instead of dangling; their owners simply make new ones on the next draw.
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class Texture {
 public:
  // Uploads `surface` (left to the caller); null when the renderer refuses it.
  static std::shared_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Null once the renderer that made it has been released.
  SDL_Texture* sdl() const { return texture_; }
  bool valid() const { return texture_ != nullptr; }
  SDL_Renderer* renderer() const { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Every pixel fully opaque: drawn without blending when untinted.
  bool opaque() const { return opaque_; }
  // Every pixel of `x, y, w, h` (pixels, y down) fully opaque; known exactly
  // for small textures (nine-slice sources), else only for the whole texture.
  bool RegionOpaque(int x, int y, int w, int h) const;
  // The largest-found opaque rectangle inside a region (x, y, w, h in and
  // out); w = 0 when none is known. Lets a draw copy the inside of a rounded
  // card and blend only its rim.
  void OpaqueCore(int& x, int& y, int& w, int& h) const;

 private:
  friend class TextureCache;
  Texture(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h);
  void BuildClearSums(SDL_Surface* surface);
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  int width_;
  int height_;
  bool opaque_ = false;
  // Summed counts of see-through pixels, (w + 1) x (h + 1); empty when not kept.
  std::vector<unsigned> clearSums_;
  struct CoreEntry {
    int x, y, w, h;
    int cx, cy, cw, ch;
  };
  mutable std::vector<CoreEntry> cores_;
};

}  // namespace Engine
