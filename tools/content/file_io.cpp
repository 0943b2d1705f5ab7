/*
 * Reads whole files, replaces them through a temporary neighbour and compares them with bytes in
 * memory; Read and WriteAtomic throw with the path in the message, while Holds answers false.
 */
#include "file_io.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace Lorvane::ContentTool {

std::string FileIO::Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream out;
  // An empty file sets the fail bit on `out`, not on `in`, so it still reads as an empty string.
  out << in.rdbuf();
  if (in.bad()) throw std::runtime_error(file.string() + ": cannot be read");
  return std::move(out).str();
}

void FileIO::WriteAtomic(const fs::path& file, std::string_view bytes) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) throw std::runtime_error(file.parent_path().string() + ": cannot be created: " + ec.message());
  fs::path temp = file;
  temp += ".tmp";
  {
    // The inner block closes the stream before the rename, which Windows may refuse for an open
    // file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(temp.string() + ": cannot be written");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings a delayed write error out before the check, so that a short file is not
    // renamed over the existing one.
    out.flush();
    if (!out) throw std::runtime_error(temp.string() + ": cannot be written");
  }
  fs::rename(temp, file, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw std::runtime_error(file.string() + ": cannot be replaced");
  }
}

bool FileIO::Holds(const fs::path& file, std::string_view bytes) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  if (fs::file_size(file, ec) != bytes.size() || ec) return false;
  try {
    return Read(file) == bytes;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Lorvane::ContentTool
