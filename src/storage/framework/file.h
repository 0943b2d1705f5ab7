#pragma once
// Whole files under a folder, named by path segments. Writes replace the file
// atomically (a kill mid-write leaves the old content), and segments that
// would climb out of the folder are refused.
#include <string>
#include <string_view>

#include "storage/framework/path.h"

namespace GameFramework::Storage {

class File {
 public:
  // Creates missing folders; false (logged) when the path is unsafe or the write fails.
  static bool SaveFile(std::string_view contents, const std::string& directory, const PathArray& paths);
  // `contents` is empty when the file does not exist (or cannot be read).
  static bool TryLoadFile(std::string& contents, const std::string& directory, const PathArray& paths);
};

}  // namespace GameFramework::Storage
