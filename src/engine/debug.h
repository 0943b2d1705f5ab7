#pragma once
// The engine's own diagnostics. The game installs a sink (its log manager) so
// engine messages land in the same log; without one they go to stderr.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Debug {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Log(std::string_view message) { Write(Level::Info, message); }
  static void LogWarning(std::string_view message) { Write(Level::Warning, message); }
  static void LogError(std::string_view message) { Write(Level::Error, message); }
  static void SetSink(Sink sink);
  // Mirror every message to stderr as well (on with --verbose and in tests that ask).
  static void SetEcho(bool echo);

 private:
  static void Write(Level level, std::string_view message);
};

}  // namespace Engine
