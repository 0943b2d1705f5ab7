#pragma once
// The game's log: keeps the last 100 messages (local time and text) for the
// developer log viewer, and mirrors debug messages to the platform log when
// debug logging is on. Engine diagnostics are routed here too.
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date_time.h"

namespace GameFramework {

class LogManager {
 public:
  struct Entry {
    Engine::DateTime time;  // local
    std::string text;
    // "<local long time> <text>", as the log viewer shows it.
    std::string ToString() const;
  };
  static constexpr std::size_t kCapacity = 100;

  static void Log(std::string_view message, bool debug = false);
  // Wraps the text in a red colour tag.
  static void LogError(std::string_view message, bool debug = false);
  // An exception's message followed by what is known of where it came from.
  static void LogException(const std::exception& e, std::string_view context = {});

  static std::vector<Entry> Messages();
  static void Clear();
  static void SetDebugEnabled(bool enabled);
  // Every message also goes to stderr (--verbose).
  static void SetEcho(bool echo);
  static bool DebugEnabled();
  // Routes Engine::Debug messages into this log (done once at start-up).
  static void InstallEngineSink();

 private:
  static void Add(std::string text, bool debug);
};

}  // namespace GameFramework
