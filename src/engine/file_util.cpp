/*
 * Writes a file by filling a temporary one, syncing it, renaming it over the target and then
 * syncing the folder; the order is what protects the old content. Each failure before the rename
 * removes the temporary and reports the reason. Reading is a plain binary copy into a string.
 */
#include "engine/file_util.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

std::string ErrnoText(const std::string& what, const std::filesystem::path& p) {
  return what + " " + p.string() + ": " + std::strerror(errno);
}

// write may take only part of the data: if 4 of 10 bytes go out, the loop continues with the other
// 6. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The rename is only durable once the folder entry itself reaches the disk.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Ignored, because the new content is already in place by now.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool FileUtil::WriteAtomic(const std::filesystem::path& file, std::string_view contents, std::string* error) {
  auto fail = [&](std::string text) {
    if (error) *error = std::move(text);
    return false;
  };
  const std::filesystem::path folder = file.parent_path();
  std::error_code ec;
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, ec);
    if (ec) return fail("cannot create " + folder.string() + ": " + ec.message());
  }
  // Unique per process and call, so two writers never share a temporary.
  static std::atomic<unsigned> counter{0};
  // The temporary sits in the target's folder because rename cannot cross file systems. For
  // save.json it could be save.json.tmp-812-0.
  std::filesystem::path temp = file;
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(ErrnoText("cannot create", temp));
  // The sync must come before the rename, or a crash could leave the new name pointing at
  // unwritten data.
  if (!WriteAll(fd, contents) || ::fsync(fd) != 0) {
    // The text is built before close and unlink, which may overwrite errno.
    const std::string text = ErrnoText("cannot write", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return fail(text);
  }
  // Some file systems report a write error only on close, so the target is not replaced until this
  // succeeds.
  if (::close(fd) != 0) {
    const std::string text = ErrnoText("cannot write", temp);
    ::unlink(temp.c_str());
    return fail(text);
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const std::string text = ErrnoText("cannot replace", file);
    ::unlink(temp.c_str());
    return fail(text);
  }
  SyncFolder(folder);
  return true;
}

std::optional<std::string> FileUtil::Read(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + file.string();
    return std::nullopt;
  }
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) {
    if (error) *error = "cannot read " + file.string();
    return std::nullopt;
  }
  // An empty file gives an empty string, which differs from the nullopt of a file that did not
  // open.
  return std::move(out).str();
}

}  // namespace Engine
