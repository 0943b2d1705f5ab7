/*
 * Detaches live textures from a renderer that is going away, nulling each handle so that its
 * owner's destructor has nothing left to destroy.
 */
#include "engine/texture_cache.h"

#include <SDL.h>

#include <vector>

#include "engine/texture.h"

namespace Engine {

void TextureCache::ReleaseAll(SDL_Renderer* renderer, bool rendererAlive) {
  std::vector<Texture*> all(live_.begin(), live_.end());
  for (Texture* t : all) {
    // A null renderer matches every texture.
    if (renderer && t->renderer_ != renderer) continue;
    if (t->texture_ && rendererAlive) SDL_DestroyTexture(t->texture_);
    t->texture_ = nullptr;
  }
}

}  // namespace Engine
