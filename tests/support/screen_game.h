#pragma once
// Runs the game headless in this process from an empty (or given) data
// folder, driven by a script, the way `lorvane --headless --script` does: the
// app's own start-up, plus the interface and localization wiring the
// composition root gives the screens. Each run starts from a clean scene,
// clock and registry.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ScreenTest {

struct Options {
  // Run frames without a script up to this many (0: until the script ends).
  long maxFrames = 20000;
  int versionCode = 1;
  std::uint64_t seed = 1;
  // A wall clock for the run (ISO 8601); the real clock when empty.
  std::string now = "2026-03-02T10:00:00Z";
  // The window the game draws into (a wide one letterboxes the portrait canvas).
  int windowWidth = 540;
  int windowHeight = 960;
  // `check NAME` in the script runs the named probe; a non-empty answer fails
  // the run with it ("expected ... got ...").
  std::map<std::string, std::function<std::string()>> checks;
};

struct Result {
  int exitCode = -1;
  std::string out;
  std::string err;
  // Every view brought on top, in order ("Loading", "Home", ...).
  std::vector<std::string> views;
};

// A fresh, empty data folder under the test's temporary directory.
std::filesystem::path FreshDataDir(const std::string& name);
// Beside the game's commands the script has `type TEXT` (keyboard text input)
// (at once, without waiting for idle views) and `check NAME` (also at once);
// `expect-pref` reads the records as the game holds them, saving them first.
// Runs `script` on the game with its data in `dataDir`.
Result RunGame(const std::string& script, const std::filesystem::path& dataDir, const Options& options = {});

}  // namespace ScreenTest
