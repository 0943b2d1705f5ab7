#include "engine/texture.h"

#include <SDL.h>

#include "engine/texture_cache.h"

namespace Engine {

Texture::Texture(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h)
    : renderer_(renderer), texture_(texture), width_(w), height_(h) {
  TextureCache::Register(this);
}

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
  TextureCache::Unregister(this);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::shared_ptr<Texture>(new Texture(renderer, t, surface->w, surface->h));
}

}  // namespace Engine
