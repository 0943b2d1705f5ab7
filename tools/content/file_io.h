#pragma once
// Whole-file reads and crash-safe writes for the content tool.
#include <filesystem>
#include <string>
#include <string_view>

namespace Lorvane::ContentTool {

class FileIO {
 public:
  // Throws std::runtime_error naming the file when it cannot be read.
  static std::string Read(const std::filesystem::path& file);
  // Writes through a temporary file and a rename, so a reader never sees a
  // half-written file; creates missing folders.
  static void WriteAtomic(const std::filesystem::path& file, std::string_view bytes);
  // True when `file` exists and holds exactly `bytes`.
  static bool Holds(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace Lorvane::ContentTool
