/*
 * Builds file paths, store keys and resource paths from segments. The two string forms share Join
 * and differ only in the separator, while GetFilePath uses std::filesystem.
 */
#include "storage/framework/path.h"

#include <filesystem>

namespace GameFramework::Storage {
namespace {
std::string Join(const PathArray& paths, char separator) {
  std::string out;
  // Counts one separator per segment, one more than needed, so appending never reallocates: {"a",
  // "bc"} reserves 2 + 3 = 5 for the four characters of "a_bc".
  std::size_t size = paths.size();
  for (const auto& p : paths) size += p.size();
  out.reserve(size);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (i) out += separator;
    out += paths[i];
  }
  return out;
}
}  // namespace

std::string Path::GetFilePath(const std::string& directory, const PathArray& paths) {
  std::filesystem::path p(directory);
  for (const auto& segment : paths) p /= segment;
  return p.string();
}

std::string Path::GetPrefKey(const PathArray& paths) { return Join(paths, '_'); }

std::string Path::GetResourcePath(const PathArray& paths) { return Join(paths, '/'); }

bool Path::IsSafeFileSegments(const PathArray& paths) {
  if (paths.empty()) return false;
  // One bad segment rejects the whole array.
  for (const auto& s : paths) {
    if (s.empty() || s == "." || s == ".." || s.find('/') != std::string::npos || s.find('\\') != std::string::npos ||
        s.find('\0') != std::string::npos)
      return false;
  }
  return true;
}

}  // namespace GameFramework::Storage
