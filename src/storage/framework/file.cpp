/*
 * Saves and loads whole text files addressed by a folder and path segments. Both methods check the
 * segments before they touch the disk. A failed save is logged, while a failed load quietly
 * returns false.
 */
#include "storage/framework/file.h"

#include <filesystem>

#include "engine/file_util.h"
#include "frame/log_manager.h"

namespace GameFramework::Storage {

bool File::SaveFile(std::string_view contents, const std::string& directory, const PathArray& paths) {
  if (!Path::IsSafeFileSegments(paths)) {
    LogManager::LogError("File: refused to write outside the data folder: " + Path::GetResourcePath(paths));
    return false;
  }
  std::string error;
  if (!Engine::FileUtil::WriteAtomic(Path::GetFilePath(directory, paths), contents, &error)) {
    LogManager::LogError("File: " + error);
    return false;
  }
  return true;
}

bool File::TryLoadFile(std::string& contents, const std::string& directory, const PathArray& paths) {
  // Cleared first, so no failure leaves the caller with old text.
  contents.clear();
  if (!Path::IsSafeFileSegments(paths)) return false;
  const std::filesystem::path file = Path::GetFilePath(directory, paths);
  std::error_code ec;
  // The error_code overload reports a missing or unreachable file as false instead of throwing; a
  // directory is turned down as well.
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  auto text = Engine::FileUtil::Read(file);
  if (!text) return false;
  contents = std::move(*text);
  return true;
}

}  // namespace GameFramework::Storage
