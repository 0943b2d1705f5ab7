#pragma once
// A folder of sprites plus its index.json, which names every sprite and may
// give its border, its size, or a region of a sheet:
//   {"sprites": {"gem":  {"file": "gem.svg", "border": [8, 8, 8, 8]},
//                "star": {"file": "sheet.png", "rect": [0, 0, 64, 64]}}}
// A sprite of an atlas is also reachable as an ordinary sprite path
// ("Folder/gem"), with the index's metadata applied.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/sprite.h"

namespace Engine {

class SpriteAtlas {
 public:
  // Parses the index in `folder`; null (logged) when it is missing or not valid.
  static std::shared_ptr<SpriteAtlas> LoadFolder(const std::filesystem::path& folder);

  // Null when the atlas has no sprite of that name.
  std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
  bool TryGetSprite(const std::string& name, std::shared_ptr<Sprite>& out) const;
  std::vector<std::string> names() const;
  std::size_t spriteCount() const { return entries_.size(); }

  struct Entry {
    std::string file;
    bool hasRect = false;
    Rect rect{};
    bool hasBorder = false;
    SpriteBorder border{};
    bool hasSize = false;
    Vector2 size{};
  };
  // The index entry for a file name in `folder` (used by sprite loads); false when none.
  static bool TryGetEntryForFile(const std::filesystem::path& folder, const std::string& fileName, Entry& out);

 private:
  std::filesystem::path folder_;
  std::map<std::string, Entry> entries_;
};

template <>
struct ResourceTraits<SpriteAtlas> {
  static const std::vector<std::string>& Extensions();
  static std::shared_ptr<SpriteAtlas> Read(const std::filesystem::path& file);
};

}  // namespace Engine
