#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a
// temporary file beside the target, is flushed to disk and then renamed over
// it, so a reader (or the next start after a crash) sees either the old
// content or the new one, never a torn mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class FileUtil {
 public:
  // Replaces `file` with `contents`, creating missing parent folders. On
  // failure the old file is untouched, no temporary is left behind, and the
  // reason is in `error`.
  static bool WriteAtomic(const std::filesystem::path& file, std::string_view contents, std::string* error = nullptr);
  // The whole file; empty when it does not exist or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace Engine
