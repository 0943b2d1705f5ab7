#pragma once
// Bookkeeping of every live texture: counts for tests and benchmarks (so a
// test can tell that nothing is rasterised again per frame), and the release
// of all of them when their renderer is destroyed.
#include <cstddef>
#include <unordered_set>

struct SDL_Renderer;

namespace Engine {

class Texture;

class TextureCache {
 public:
  // Textures alive now, and textures (or rasters) made since start-up.
  static std::size_t LiveCount() { return live_.size(); }
  static std::size_t CreatedCount() { return created_; }
  // Counted by sprites and texts each time they rasterise a source.
  static std::size_t RasterCount() { return rasters_; }
  static void CountRaster() { ++rasters_; }

  // Destroys every texture made by `renderer` (or drops them without a call
  // into SDL when `rendererAlive` is false: SDL freed them with the renderer).
  static void ReleaseAll(SDL_Renderer* renderer, bool rendererAlive = true);

 private:
  friend class Texture;
  static void Register(Texture* t) {
    live_.insert(t);
    ++created_;
  }
  static void Unregister(Texture* t) { live_.erase(t); }

  static inline std::unordered_set<Texture*> live_;
  static inline std::size_t created_ = 0;
  static inline std::size_t rasters_ = 0;
};

}  // namespace Engine
