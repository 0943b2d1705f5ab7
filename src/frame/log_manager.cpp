/*
 * Stores messages in a bounded queue behind one mutex and prints some of them to stderr. Log,
 * LogError and LogException all end in Add, and so do engine messages once the sink is installed.
 */
#include "frame/log_manager.h"

#include <cstdio>

#include "engine/clock.h"
#include "engine/debug.h"

namespace GameFramework {
namespace {
// Created on first use, so logging also works while other static objects are still being
// constructed.
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::deque<LogManager::Entry>& Store() {
  static std::deque<LogManager::Entry> entries;
  return entries;
}
bool debugEnabled = false;
bool echoAll = false;
}  // namespace

std::string LogManager::Entry::ToString() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", time.Hour(), time.Minute(), time.Second());
  return std::string(buf) + " " + text;
}

void LogManager::Add(std::string text, bool debug) {
  {
    // Platform callbacks log from their own threads.
    std::lock_guard lock(Mutex());
    auto& s = Store();
    // The text is copied, not moved, because the print below still needs it.
    s.push_back({Engine::Clock::Now(), text});
    while (s.size() > kCapacity) s.pop_front();
  }
  // Printing happens after the lock is released, so slow output does not hold up other logging
  // threads. With both switches on, a message is still printed once.
  if ((debug && debugEnabled) || echoAll) std::fprintf(stderr, "%s\n", text.c_str());
}

void LogManager::Log(std::string_view message, bool debug) { Add(std::string(message), debug); }

void LogManager::LogError(std::string_view message, bool debug) {
  Add("<color=red>" + std::string(message) + "</color>", debug);
}

void LogManager::LogException(const std::exception& e, std::string_view context) {
  // The context goes first: "Queued action failed" with the message "bad" gives "Queued action
  // failed: bad".
  std::string text = context.empty() ? std::string(e.what()) : std::string(context) + ": " + e.what();
  LogError(text, true);
}

std::vector<LogManager::Entry> LogManager::Messages() {
  std::lock_guard lock(Mutex());
  // Returns a copy, so the caller can walk it without the lock.
  return {Store().begin(), Store().end()};
}

void LogManager::Clear() {
  std::lock_guard lock(Mutex());
  Store().clear();
}

void LogManager::SetDebugEnabled(bool enabled) { debugEnabled = enabled; }
void LogManager::SetEcho(bool echo) { echoAll = echo; }
bool LogManager::DebugEnabled() { return debugEnabled; }

void LogManager::InstallEngineSink() {
  Engine::Debug::SetSink([](Engine::Debug::Level level, std::string_view message) {
    if (level == Engine::Debug::Level::Error) {
      LogError(message, true);
    } else {
      // Warnings count as debug messages but get no colour; lower levels are stored and printed
      // only with echo on.
      Log(message, level == Engine::Debug::Level::Warning);
    }
  });
}

}  // namespace GameFramework
