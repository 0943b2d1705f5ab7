#pragma once
// One GPU texture, owned. The texture cache knows every live one, so when the
// renderer goes away they are all released together and read as empty after,
// instead of dangling; their owners simply make new ones on the next draw.
#include <memory>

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

 private:
  friend class TextureCache;
  Texture(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h);
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  int width_;
  int height_;
};

}  // namespace Engine
