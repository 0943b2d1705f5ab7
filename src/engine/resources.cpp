/*
 * Maps a resource path to an existing file under the root by trying extensions in order, and reads
 * text assets whole as raw bytes.
 */
#include "engine/resources.h"

#include <fstream>
#include <iterator>

namespace Engine {

// The empty extension comes first, so a path that already names its file, such as "a.json",
// matches before "a.json.txt" is tried.
const std::vector<std::string>& ResourceTraits<TextAsset>::Extensions() {
  static const std::vector<std::string> kExt = {"", ".txt", ".json", ".csv", ".bytes"};
  return kExt;
}

std::shared_ptr<TextAsset> ResourceTraits<TextAsset>::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  auto asset = std::make_shared<TextAsset>();
  asset->name = file.stem().string();
  asset->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return asset;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions) {
  if (path.empty() || path.front() == '/') return std::nullopt;
  const std::filesystem::path rel(path);
  // Compares whole path parts, so "../a" is refused while "a..b" is an ordinary name.
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  for (const auto& ext : extensions) {
    std::filesystem::path candidate = root_ / rel;
    // Appends to the name without replacing an existing suffix: "v1.2" becomes "v1.2.txt".
    candidate += ext;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace Engine
