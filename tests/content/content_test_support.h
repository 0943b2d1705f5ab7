#pragma once
// Small helpers shared by the content tests: temporary folders, files, the
// cipher applied to plain text, and running a command.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "content/core/safety_utils.h"

namespace ContentTest {

namespace fs = std::filesystem;

// A fresh folder removed with the object.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("lorvane-content-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& relative) const { return path_ / relative; }

 private:
  fs::path path_;
};

inline void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The packed form of a level file's plain text under the current key.
inline std::vector<std::uint8_t> Encipher(const std::string& text) {
  const auto plain = Bytes(text);
  return Lorvane::Core::SafetyUtils::Encrypt(plain, Lorvane::Core::SafetyUtils::SecretKey());
}

struct CommandResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs a shell command line; the exit status is the command's.
CommandResult Run(const std::string& command);

inline std::string Fixtures() { return std::string(LORVANE_FIXTURES_DIR) + "/content"; }

}  // namespace ContentTest
