// The real binary, ended by its script in the middle of a level: every
// object of the game goes down in order and the process reports success
// (a controller that outlived a static it clears once corrupted the heap
// at exit here).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

int RunBinary(const fs::path& dir, const std::string& script) {
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "script.txt") << script;
  const std::string command = std::string("'") + LORVANE_GAME_BINARY + "' --headless --assets '" + LORVANE_ASSETS_DIR +
                              "' --data-dir '" + (dir / "data").string() + "' --script '" +
                              (dir / "script.txt").string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ProcessExit, QuittingDuringALevelEndsCleanly) {
  const fs::path dir = fs::path(LORVANE_BINARY_DIR) / "process_exit";
  for (const char* ending : {"quit\n", ""}) {
    const int code = RunBinary(dir, std::string("expect-view Home\ntap Home/Content/Card/Play\nexpect-view Game\n") +
                                        "answer right\n" + ending);
    std::ifstream out(dir / "out.txt");
    const std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_EQ(code, 0) << text;
  }
}
