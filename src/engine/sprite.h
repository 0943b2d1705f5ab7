#pragma once
// A picture to draw: an SVG source rasterised at the pixel size it is drawn
// at (so it stays crisp at any window size), or a bitmap (PNG), or a region
// of a bitmap sheet. Rasters are cached per size; nothing is rasterised again
// while the size stays. Loaded sprites are shared per file.
//
// Metadata (nine-slice border, natural size) comes from the index.json of the
// folder the file lies in (a sprite atlas, see SpriteAtlas) or from a
// `<name>.sprite.json` beside the file: {"border": [left, bottom, right, top],
// "size": [w, h]}, in canvas units.
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/math_types.h"
#include "engine/resources.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

class Texture;

// Nine-slice insets in canvas units.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite {
 public:
  // An SVG document; its width/height give the natural size.
  static std::shared_ptr<Sprite> FromSvg(std::string svg, std::string name = "svg");
  // A bitmap; takes ownership of `surface`.
  static std::shared_ptr<Sprite> FromSurface(SDL_Surface* surface, std::string name = "bitmap");
  // A solid white square (placeholder and plain colour panels).
  static std::shared_ptr<Sprite> White();
  // A region of `sheet` (pixels, y down from the sheet's top-left).
  static std::shared_ptr<Sprite> Region(const std::shared_ptr<Sprite>& sheet, Rect pixels, std::string name);
  // The sprite at a file, shared with earlier loads of the same file.
  static std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& file);

  ~Sprite();

  const std::string& name() const { return name_; }
  bool isVector() const;
  // Natural size in canvas units (SVG size, bitmap pixels, region size).
  Vector2 size() const { return size_; }
  void SetSize(Vector2 s) { size_ = s; }
  SpriteBorder border() const { return border_; }
  void SetBorder(SpriteBorder b) { border_ = b; }
  // Where the sprite sits in its texture, as fractions, y up.
  Rect uv() const { return uv_; }

  // The texture for drawing at about `pixelWidth` x `pixelHeight` window
  // pixels; SVGs are rasterised at that size once and kept (a few sizes per
  // sprite), bitmaps ignore it. Null when it cannot be made.
  const Texture* GetTexture(SDL_Renderer* renderer, int pixelWidth, int pixelHeight);
  // Rasters made for this sprite so far (tests check nothing is redone per frame).
  int rasterCount() const;

 private:
  struct Source;
  Sprite() = default;
  std::shared_ptr<Source> source_;
  std::string name_;
  Vector2 size_{};
  SpriteBorder border_{};
  Rect uv_{0, 0, 1, 1};
};

template <>
struct ResourceTraits<Sprite> {
  static const std::vector<std::string>& Extensions();
  static std::shared_ptr<Sprite> Read(const std::filesystem::path& file);
};

}  // namespace Engine
