#pragma once
// The command line of DESIGN's automation contract. Parsing never exits the
// process itself: main decides from the result.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lorvane::App {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool verbose = false;
  bool demo = false;  // the engine demo screen instead of the game
  std::string dataDir;  // empty: the platform default
  std::string assetsDir;
  int windowWidth = 540;
  int windowHeight = 960;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> now;  // ISO 8601, validated
  std::optional<int> versionCode;
  std::optional<std::string> language;
  long frames = 0;
  std::optional<std::string> script;  // "-" = stdin
  std::optional<std::string> screenshot;
  std::optional<int> autoplay;
  double autoplayAccuracy = 0.8;  // share of right answers the bot gives
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty on success
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace Lorvane::App
