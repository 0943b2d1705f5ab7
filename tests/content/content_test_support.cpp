/*
 * Runs a shell command through a pipe and collects what it prints.
 */
#include "content_test_support.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace ContentTest {

// The status stays -1 when the pipe cannot be opened, and is also -1 when the shell did not exit
// normally, such as on a signal.
CommandResult Run(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace ContentTest
