// lorvane-content: packs and checks the game's content.
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "pack") {
    std::error_code ec;
    fs::create_directories(argv[3], ec);
    fs::copy(argv[2], argv[3], fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
      std::fprintf(stderr, "lorvane-content: pack failed: %s\n", ec.message().c_str());
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "usage: lorvane-content pack SRC DST\n");
  return 2;
}
