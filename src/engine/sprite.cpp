/*
 * Makes sprites from SVG text, bitmaps or regions of a bitmap, and turns them into textures when
 * they are drawn. The factories fill a Source, which holds the SVG text or the pixels plus the
 * textures made from them; a region shares the Source of its sheet. GetTexture searches those
 * textures first and makes a new one only on a miss. LoadFile picks a factory by extension,
 * applies the atlas entry and then the metadata file beside the picture, and remembers the result
 * by path.
 */
#include "engine/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/debug.h"
#include "engine/sprite_atlas.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"

namespace Engine {

// Holds either SVG text or a bitmap that it owns. Sprites cut from one sheet share it, so the
// bitmap is freed only when the last of them is gone.
struct Sprite::Source {
  std::string svg;
  SDL_Surface* bitmap = nullptr;
  struct Raster {
    int w, h;
    std::shared_ptr<Texture> texture;
  };
  // Most recently used first; a handful of sizes at most.
  std::list<Raster> rasters;
  int rasterCount = 0;
  ~Source() {
    if (bitmap) SDL_FreeSurface(bitmap);
  }
};

namespace {
constexpr std::size_t kMaxRastersPerSprite = 6;
constexpr int kMaxRasterSide = 4096;

// Consumes the surface it gets: it is handed back as it is, or freed after conversion, even when
// the conversion fails and gives null.
SDL_Surface* ToArgb(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

// Weak pointers let a sprite die with its last user; the next LoadFile then finds an expired entry
// and reads the file again.
std::map<std::string, std::weak_ptr<Sprite>>& FileCache() {
  static std::map<std::string, std::weak_ptr<Sprite>> cache;
  return cache;
}

// Writes `out` only once all four values have passed, so a bad border leaves the earlier one in
// place.
bool ReadBorder(const nlohmann::json& j, SpriteBorder& out) {
  if (!j.is_array() || j.size() != 4) return false;
  for (const auto& v : j)
    if (!v.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
  return true;
}
}  // namespace

Sprite::~Sprite() = default;

bool Sprite::isVector() const { return source_ && !source_->svg.empty(); }

int Sprite::rasterCount() const { return source_ ? source_->rasterCount : 0; }

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svg, std::string name) {
  // The stream reads the string's own memory without copying it, so it must be closed before the
  // string is moved into the Source.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* probe = rw ? IMG_LoadSVG_RW(rw) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!probe) {
    Debug::LogError("Sprite '" + name + "': not a readable SVG");
    return nullptr;
  }
  // The constructor is private, so std::make_shared cannot be used here.
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->source_ = std::make_shared<Source>();
  sprite->source_->svg = std::move(svg);
  sprite->name_ = std::move(name);
  sprite->size_ = {static_cast<float>(probe->w), static_cast<float>(probe->h)};
  SDL_FreeSurface(probe);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromSurface(SDL_Surface* surface, std::string name) {
  surface = ToArgb(surface);
  if (!surface) return nullptr;
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->source_ = std::make_shared<Source>();
  sprite->source_->bitmap = surface;
  sprite->name_ = std::move(name);
  sprite->size_ = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
  return sprite;
}

std::shared_ptr<Sprite> Sprite::White() {
  static std::shared_ptr<Sprite> white = [] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
    return FromSurface(s, "white");
  }();
  return white;
}

std::shared_ptr<Sprite> Sprite::Region(const std::shared_ptr<Sprite>& sheet, Rect px, std::string name) {
  if (!sheet || !sheet->source_ || !sheet->source_->bitmap) return nullptr;
  // Bounds come from the bitmap, not from the sheet's size(), which metadata may have changed.
  const float sw = static_cast<float>(sheet->source_->bitmap->w), sh = static_cast<float>(sheet->source_->bitmap->h);
  if (px.width <= 0 || px.height <= 0 || px.x < 0 || px.y < 0 || px.xMax() > sw || px.yMax() > sh) {
    Debug::LogError("Sprite '" + name + "': region outside its sheet");
    return nullptr;
  }
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->source_ = sheet->source_;
  sprite->name_ = std::move(name);
  sprite->size_ = {px.width, px.height};
  // Pixels count down from the top while uv counts up from the bottom, hence the flip. In a
  // 128x128 sheet the rect {0, 0, 64, 64} becomes uv {0, 0.5, 0.5, 0.5}.
  sprite->uv_ = {px.x / sw, 1 - px.yMax() / sh, px.width / sw, px.height / sh};
  return sprite;
}

const Texture* Sprite::GetTexture(SDL_Renderer* renderer, int pw, int ph) {
  if (!source_ || !renderer) return nullptr;
  Source& src = *source_;
  if (!isVector()) {
    pw = ph = 0;  // a bitmap has one texture whatever the size
  } else {
    pw = std::clamp(pw, 1, kMaxRasterSide);
    ph = std::clamp(ph, 1, kMaxRasterSide);
  }
  for (auto it = src.rasters.begin(); it != src.rasters.end(); ++it) {
    if (it->w != pw || it->h != ph) continue;
    // A texture that is no longer valid, or that belongs to another renderer, is dropped and made
    // anew below. The loop must end after the erase because the iterator is dead by then.
    if (it->texture && it->texture->valid() && it->texture->renderer() == renderer) {
      if (it != src.rasters.begin()) src.rasters.splice(src.rasters.begin(), src.rasters, it);
      return src.rasters.front().texture.get();
    }
    src.rasters.erase(it);
    break;
  }
  std::shared_ptr<Texture> tex;
  if (isVector()) {
    SDL_RWops* rw = SDL_RWFromConstMem(src.svg.data(), static_cast<int>(src.svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, pw, ph) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (s) {
      tex = Texture::FromSurface(renderer, s);
      SDL_FreeSurface(s);
    }
    ++src.rasterCount;
    TextureCache::CountRaster();
  } else {
    tex = Texture::FromSurface(renderer, src.bitmap);
    ++src.rasterCount;
  }
  if (!tex) return nullptr;
  // The list owns a reference to the texture behind the returned raw pointer. With six sizes held,
  // a seventh pushes out the one that was used longest ago.
  src.rasters.push_front({pw, ph, std::move(tex)});
  while (src.rasters.size() > kMaxRastersPerSprite) src.rasters.pop_back();
  return src.rasters.front().texture.get();
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& file) {
  const std::string key = file.lexically_normal().string();
  auto& cache = FileCache();
  if (auto it = cache.find(key); it != cache.end())
    if (auto live = it->second.lock()) return live;

  std::shared_ptr<Sprite> sprite;
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::string name = file.stem().string();
  if (ext == ".svg") {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      Debug::LogError("Sprite '" + key + "' cannot be read");
      return nullptr;
    }
    std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    sprite = FromSvg(std::move(svg), name);
  } else {
    SDL_Surface* s = IMG_Load(key.c_str());
    if (!s) {
      Debug::LogError("Sprite '" + key + "' cannot be read: " + IMG_GetError());
      return nullptr;
    }
    sprite = FromSurface(s, name);
  }
  if (!sprite) return nullptr;

  SpriteAtlas::Entry entry;
  if (SpriteAtlas::TryGetEntryForFile(file.parent_path(), file.filename().string(), entry)) {
    if (entry.hasBorder) sprite->border_ = entry.border;
    if (entry.hasSize) sprite->size_ = entry.size;
  }
  // For gem.svg this is gem.sprite.json. It is read after the atlas entry, so its border and size
  // win.
  std::filesystem::path meta = file;
  meta.replace_extension(".sprite.json");
  std::error_code ec;
  if (std::filesystem::is_regular_file(meta, ec)) {
    std::ifstream in(meta);
    // With exceptions turned off, broken JSON gives a discarded value, which fails is_object() and
    // ends in the warning.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_object()) {
      SpriteBorder b;
      if (j.contains("border") && ReadBorder(j["border"], b)) sprite->border_ = b;
      if (j.contains("size") && j["size"].is_array() && j["size"].size() == 2 && j["size"][0].is_number() &&
          j["size"][1].is_number())
        sprite->size_ = {j["size"][0].get<float>(), j["size"][1].get<float>()};
    } else {
      Debug::LogWarning("Sprite metadata '" + meta.string() + "' is not a JSON object; ignored");
    }
  }
  // Failed loads return before this point, so they are tried again at the next request.
  cache[key] = sprite;
  return sprite;
}

const std::vector<std::string>& ResourceTraits<Sprite>::Extensions() {
  static const std::vector<std::string> kExt = {".svg", ".png"};
  return kExt;
}

std::shared_ptr<Sprite> ResourceTraits<Sprite>::Read(const std::filesystem::path& file) { return Sprite::LoadFile(file); }

}  // namespace Engine
