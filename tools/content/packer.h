#pragma once
// Turns the plain sources under assets/ into the packaged resources the game
// reads: level files and the configuration enciphered, everything else
// copied. Outputs are rewritten only when their content would change, and
// outputs of sources that were removed are deleted.
#include <filesystem>
#include <string>
#include <vector>

namespace Lorvane::ContentTool {

class Packer {
 public:
  struct Report {
    int files = 0;     // outputs produced
    int written = 0;   // outputs whose bytes changed
    int removed = 0;   // stale outputs deleted
  };

  Packer(std::filesystem::path source, std::filesystem::path destination)
      : source_(std::move(source)), destination_(std::move(destination)) {}

  // Throws std::runtime_error ("file:line: message" for a bad level row)
  // on the first malformed source; nothing is written for a failed run's
  // bad source, and earlier outputs stay valid.
  Report Run();

  // Name of the list of outputs kept in the destination between runs.
  static constexpr const char* kManifest = ".lorvane-pack";

 private:
  // The packed bytes of one source, and its relative output path.
  std::string Transform(const std::string& relative, const std::filesystem::path& file, std::string& output) const;

  std::filesystem::path source_;
  std::filesystem::path destination_;
};

}  // namespace Lorvane::ContentTool
