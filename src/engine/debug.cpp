/*
 * Passes each message to the installed sink, and to stderr when there is none or echo is on. A
 * mutex guards the sink.
 */
#include "engine/debug.h"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {
std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
Debug::Sink& CurrentSink() {
  static Debug::Sink sink;
  return sink;
}
bool echo = false;
}  // namespace

void Debug::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  CurrentSink() = std::move(sink);
}

void Debug::SetEcho(bool e) { echo = e; }

void Debug::Write(Level level, std::string_view message) {
  Sink sink;
  {
    std::lock_guard lock(SinkMutex());
    // Copied so that the sink runs without the lock and may itself log or call SetSink.
    sink = CurrentSink();
  }
  if (!sink || echo) {
    const char* tag = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
  }
  if (sink) sink(level, message);
}

}  // namespace Engine
