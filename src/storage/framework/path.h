#pragma once
// Keys, file paths and resource paths built from arrays of segments, so that
// every record and resource is named in one place and joined one way.
#include <string>
#include <vector>

namespace GameFramework::Storage {

using PathArray = std::vector<std::string>;

class Path {
 public:
  // The segments unchanged; every named path is returned through it.
  static PathArray GetPathArray(PathArray paths) { return paths; }
  // `directory` and the segments joined with the directory separator.
  static std::string GetFilePath(const std::string& directory, const PathArray& paths);
  // Segments joined with "_": the key of a stored entry.
  static std::string GetPrefKey(const PathArray& paths);
  // Segments joined with "/": a packaged resource path.
  static std::string GetResourcePath(const PathArray& paths);
  // Whether every segment names one entry inside its folder (not empty, no
  // separator, not "." or ".."), so a file path stays under its directory.
  static bool IsSafeFileSegments(const PathArray& paths);
};

}  // namespace GameFramework::Storage
