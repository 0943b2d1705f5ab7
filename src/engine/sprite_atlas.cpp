/*
 * Reads a folder's index.json into entries and serves sprites from them. ParseEntries fills two
 * separate stores: the entries of an atlas made by LoadFolder, and a cache per folder that
 * TryGetEntryForFile searches. TryGetSprite gets its picture through Sprite::LoadFile, which in
 * turn asks TryGetEntryForFile for the metadata of a whole file, and then cuts out a region if the
 * entry has a rect.
 */
#include "engine/sprite_atlas.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/debug.h"

namespace Engine {
namespace {
bool ParseEntries(const std::filesystem::path& index, std::map<std::string, SpriteAtlas::Entry>& out) {
  std::ifstream in(index);
  if (!in) return false;
  const auto j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_object()) {
    Debug::LogError("Sprite atlas '" + index.string() + "': expected {\"sprites\": {...}}");
    return false;
  }
  // A bad entry is logged and skipped while the rest still load, so a true result does not mean
  // that every sprite was accepted.
  for (const auto& [name, v] : j["sprites"].items()) {
    if (!v.is_object() || !v.contains("file") || !v["file"].is_string()) {
      Debug::LogError("Sprite atlas '" + index.string() + "': sprite '" + name + "' has no file");
      continue;
    }
    SpriteAtlas::Entry e;
    e.file = v["file"].get<std::string>();
    // Two dots are refused wherever they stand in the text, even inside a name such as a..b.png.
    if (e.file.find("..") != std::string::npos || (!e.file.empty() && e.file.front() == '/')) {
      Debug::LogError("Sprite atlas '" + index.string() + "': sprite '" + name + "' leaves its folder");
      continue;
    }
    // May leave `f` half written when it fails, so `f` is read only after a true result.
    auto four = [](const nlohmann::json& a, float f[4]) {
      if (!a.is_array() || a.size() != 4) return false;
      for (int i = 0; i < 4; ++i) {
        if (!a[i].is_number()) return false;
        f[i] = a[i].get<float>();
      }
      return true;
    };
    float f[4];
    if (v.contains("rect") && four(v["rect"], f)) {
      e.hasRect = true;
      e.rect = {f[0], f[1], f[2], f[3]};
    }
    if (v.contains("border") && four(v["border"], f)) {
      e.hasBorder = true;
      e.border = {f[0], f[1], f[2], f[3]};
    }
    if (v.contains("size") && v["size"].is_array() && v["size"].size() == 2 && v["size"][0].is_number() &&
        v["size"][1].is_number()) {
      e.hasSize = true;
      e.size = {v["size"][0].get<float>(), v["size"][1].get<float>()};
    }
    out[name] = e;
  }
  return true;
}

struct IndexCache {
  bool loaded = false;
  std::map<std::string, SpriteAtlas::Entry> entries;
};
std::map<std::string, IndexCache>& Indexes() {
  static std::map<std::string, IndexCache> cache;
  return cache;
}
}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFolder(const std::filesystem::path& folder) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->folder_ = folder;
  if (!ParseEntries(folder / "index.json", atlas->entries_)) return nullptr;
  return atlas;
}

bool SpriteAtlas::TryGetEntryForFile(const std::filesystem::path& folder, const std::string& fileName, Entry& out) {
  auto& c = Indexes()[folder.lexically_normal().string()];
  if (!c.loaded) {
    // Set before parsing, so a missing or broken index is not tried again for each sprite of the
    // folder.
    c.loaded = true;
    std::error_code ec;
    if (std::filesystem::is_regular_file(folder / "index.json", ec)) ParseEntries(folder / "index.json", c.entries);
  }
  // An entry with a rect describes part of a sheet, so its border and size must not reach the
  // whole file. If several entries name the same file, the first in name order wins.
  for (const auto& [name, e] : c.entries)
    if (e.file == fileName && !e.hasRect) {
      out = e;
      return true;
    }
  return false;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
  std::shared_ptr<Sprite> s;
  TryGetSprite(name, s);
  return s;
}

bool SpriteAtlas::TryGetSprite(const std::string& name, std::shared_ptr<Sprite>& out) const {
  out = nullptr;
  auto it = entries_.find(name);
  if (it == entries_.end()) return false;
  const Entry& e = it->second;
  auto file = Sprite::LoadFile(folder_ / e.file);
  if (!file) return false;
  if (e.hasRect) {
    out = Sprite::Region(file, e.rect, name);
    if (out && e.hasBorder) out->SetBorder(e.border);
    if (out && e.hasSize) out->SetSize(e.size);
  } else {
    // No metadata is set here: this object is shared with other loads of the file, and LoadFile
    // does its own lookup.
    out = file;
  }
  return out != nullptr;
}

std::vector<std::string> SpriteAtlas::names() const {
  std::vector<std::string> n;
  for (const auto& [k, v] : entries_) n.push_back(k);
  return n;
}

const std::vector<std::string>& ResourceTraits<SpriteAtlas>::Extensions() {
  static const std::vector<std::string> kExt = {"/index.json"};
  return kExt;
}

std::shared_ptr<SpriteAtlas> ResourceTraits<SpriteAtlas>::Read(const std::filesystem::path& file) {
  // The resource file is the index itself, so its parent is the atlas folder.
  return SpriteAtlas::LoadFolder(file.parent_path());
}

}  // namespace Engine
