#pragma once
// The persistent key-value store of ints and strings, kept in one SQLite
// file (table prefs(key TEXT PRIMARY KEY, value), WAL journal). Reads come
// from memory; writes are buffered and Save() commits all of them in one
// transaction, so a crash or kill leaves either every write of a Save or
// none. The open store holds an exclusive lock for the life of the process:
// two games on one data folder would silently overwrite each other's saves.
// Before Open (or after Close) the store lives in memory only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace Engine {

class Prefs {
 public:
  enum class OpenStatus {
    Opened,     // the file was opened (or created)
    Recovered,  // the file was damaged, moved aside, and a new one started
    Locked,     // another running process holds the store; the caller should exit
    Failed,     // the file cannot be created or read (permissions, I/O)
  };
  struct OpenResult {
    OpenStatus status = OpenStatus::Failed;
    // A sentence fit for the terminal when status is Locked or Failed, and a
    // note of what was moved aside when Recovered.
    std::string message;
    // Where a damaged file was moved (Recovered only).
    std::filesystem::path movedAside;
    bool ok() const { return status == OpenStatus::Opened || status == OpenStatus::Recovered; }
  };

  // Opens `file` (creating it and its folder) and loads every entry into
  // memory. Pending in-memory writes are dropped; an open store is closed first.
  static OpenResult Open(const std::filesystem::path& file);
  // Commits what is pending, then releases the file and forgets every entry.
  static void Close();
  static bool IsOpen();
  static const std::filesystem::path& FilePath();

  // A value stored as the other kind reads as the default, as an absent one does.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  // Commits every write since the last Save in one transaction; does nothing
  // (and touches no file) when nothing is pending. On failure the writes stay
  // pending for the next Save and the reason is logged.
  static bool Save();
  static bool HasPendingWrites();

  // Every key with its value as text (ints in decimal), sorted by key.
  static std::vector<std::pair<std::string, std::string>> Entries();

  // The open connection, for code that keeps its own tables in the same file
  // (the lock admits no second connection); null when not open.
  static sqlite3* Database();

  // Counters since the process started: transactions committed and rows
  // written or deleted by them (tests and benchmarks).
  static std::uint64_t CommitCount();
  static std::uint64_t RowWriteCount();
};

}  // namespace Engine
