/*
 * Keeps integer and string preferences in memory and stores them in one SQLite table. Open loads
 * every usable row into a map that answers all reads, while setters and deletes change that map
 * and queue the same change in `pending`. Save writes the queue in one transaction, and Close
 * saves before it lets go of the database. A damaged file is renamed and replaced by a new store,
 * while a locked one is left alone and reported. All of this works on a single Store shared by the
 * whole process.
 */
#include "engine/prefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <map>
#include <optional>
#include <variant>

#include "engine/clock.h"
#include "engine/debug.h"

namespace Engine {
namespace {

using Value = std::variant<int, std::string>;

// `db` is null while closed, and the two statements belong to it, so they live and die with the
// connection. `values` is what readers see; `pending` is how it differs from the table since the
// last successful Save.
struct Store {
  std::filesystem::path file;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  std::map<std::string, Value, std::less<>> values;
  // Key -> value to write, or nullopt to delete; ordered so commits are reproducible.
  std::map<std::string, std::optional<Value>, std::less<>> pending;
  std::uint64_t commits = 0;
  std::uint64_t rows = 0;
};

// Built on first use, so it doesn't depend on the order in which other statics are initialised.
Store& S() {
  static Store store;
  return store;
}

enum class Failure { None, Locked, Damaged, Other };

Failure Classify(int rc) {
  // The low byte is the primary code: SQLITE_BUSY_RECOVERY is 261, or 5 + 256, and so still counts
  // as SQLITE_BUSY.
  switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return Failure::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Failure::Locked;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return Failure::Damaged;
    default:
      return Failure::Other;
  }
}

struct Attempt {
  Failure failure = Failure::None;
  std::string detail;
};

// Statements go before their connection, and the pointers are cleared so that a second call finds
// nothing to release.
void CloseConnection(Store& s) {
  sqlite3_finalize(s.upsert);
  sqlite3_finalize(s.erase);
  s.upsert = s.erase = nullptr;
  if (s.db) sqlite3_close_v2(s.db);
  s.db = nullptr;
}

Attempt Fail(Store& s, int rc) {
  // The message is copied into the Attempt before closing, because its text belongs to the
  // connection.
  Attempt a{Classify(rc), s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(rc)};
  // A code that is no error in itself can still be a failure here, such as SQLITE_DONE where a row
  // was expected; it must not come back as success.
  if (a.failure == Failure::None) a.failure = Failure::Other;
  CloseConnection(s);
  return a;
}

// Opens, checks and loads the store. Each failure leaves the connection closed and `values`
// untouched, so the caller can move the file and try again.
Attempt TryOpen(Store& s, const std::filesystem::path& file) {
  int rc = sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite can hand out a handle even when opening fails, and Fail closes that one too.
  if (rc != SQLITE_OK) return Fail(s, rc);
  sqlite3_extended_result_codes(s.db, 0);
  // A game that is just quitting still holds the lock for a moment.
  sqlite3_busy_timeout(s.db, 300);
  // Exclusive locking before WAL: the lock is taken at the first access and
  // kept until close, and the WAL index lives in memory (no -shm file).
  const char* setup[] = {
      "PRAGMA locking_mode=EXCLUSIVE",
      "PRAGMA journal_mode=WAL",
      "PRAGMA synchronous=FULL",
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
      // Takes the write lock now, so a second game is refused at start-up
      // rather than at its first save.
      "BEGIN IMMEDIATE",
      "COMMIT",
  };
  // Opening alone does not read the file, so a file that is no database, or one locked by another
  // process, usually shows up at one of these statements.
  for (const char* sql : setup) {
    rc = sqlite3_exec(s.db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(s, rc);
  }

  // A file can open and still be damaged inside; find out now rather than
  // at a save in the middle of play.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(s.db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return Fail(s, rc);
  rc = sqlite3_step(check);
  // A sound database answers with the single row "ok"; otherwise the rows describe problems, and
  // the first is enough to decide. The text is copied because it is gone once the statement is
  // finalized.
  std::string verdict =
      rc == SQLITE_ROW && sqlite3_column_text(check, 0) ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return Fail(s, rc);
  if (verdict != "ok") {
    CloseConnection(s);
    verdict = verdict.substr(0, verdict.find('\n'));
    return {Failure::Damaged, "integrity check: " + verdict};
  }

  sqlite3_stmt* select = nullptr;
  rc = sqlite3_prepare_v2(s.db, "SELECT key, value FROM prefs", -1, &select, nullptr);
  if (rc != SQLITE_OK) return Fail(s, rc);
  // Filled separately, so an error halfway through the rows never leaves a partly loaded store.
  std::map<std::string, Value, std::less<>> loaded;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // SQLite allows NULL in a TEXT primary key; such a row has no usable name.
    if (!k) continue;
    std::string key(k, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(select, 1);
        // Values are clamped rather than wrapped: 3000000000 is read as 2147483647.
        loaded[key] = static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
        break;
      }
      case SQLITE_FLOAT:
        loaded[key] = static_cast<int>(sqlite3_column_double(select, 1));
        break;
      case SQLITE_TEXT:
      case SQLITE_BLOB: {
        // The pointer is null for a value of zero length, which becomes an empty string. Taking
        // the length from SQLite keeps embedded zero bytes.
        const auto* t = static_cast<const char*>(sqlite3_column_blob(select, 1));
        loaded[key] = std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
        break;
      }
      // A NULL value loads nothing, so the key reads as absent.
      default:
        break;
    }
  }
  sqlite3_finalize(select);
  // The loop ends on any code but SQLITE_ROW, and only SQLITE_DONE means that all rows were read.
  if (rc != SQLITE_DONE) return Fail(s, rc);

  // Both write statements are prepared once and reused by each Save until the connection closes.
  rc = sqlite3_prepare_v3(s.db,
                          "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                          -1, SQLITE_PREPARE_PERSISTENT, &s.upsert, nullptr);
  if (rc != SQLITE_OK) return Fail(s, rc);
  rc = sqlite3_prepare_v3(s.db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &s.erase, nullptr);
  if (rc != SQLITE_OK) return Fail(s, rc);

  s.values = std::move(loaded);
  return {};
}

// prefs.db.broken-20240305T140709Z (with -2, -3, ... when taken).
std::filesystem::path BrokenName(const std::filesystem::path& file) {
  const DateTime now = Clock::UtcNow();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                now.Minute(), now.Second());
  std::filesystem::path base = file;
  base += std::string(".broken-") + stamp;
  std::filesystem::path candidate = base;
  std::error_code ec;
  // The plain stamped name is tried first, then -2, -3 and so on. An error from exists counts as
  // "not there" and ends the search.
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%d", n);
    candidate = base;
    candidate += suffix;
  }
  return candidate;
}

// Only the rename of the main file decides the result. `target` is set even on failure, and
// `error` only then.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& target, std::string& error) {
  target = BrokenName(file);
  std::error_code ec;
  std::filesystem::rename(file, target, ec);
  if (ec) {
    error = "cannot move " + file.string() + " aside: " + ec.message();
    return false;
  }
  // The journal belongs to the damaged file: keep it beside it, not beside the new one.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::filesystem::path companion = file;
    companion += suffix;
    if (!std::filesystem::exists(companion, ec)) continue;
    // The suffix goes after the new name, so SQLite still finds the journal if the moved file is
    // opened.
    std::filesystem::path moved = target;
    moved += suffix;
    std::filesystem::rename(companion, moved, ec);
  }
  return true;
}

}  // namespace

Prefs::OpenResult Prefs::Open(const std::filesystem::path& file) {
  Store& s = S();
  // Closing saves the old store's queue first. Values set while no store was open are dropped by
  // the clears below, not carried into the new file.
  if (s.db) Close();
  s.values.clear();
  s.pending.clear();
  s.file.clear();

  OpenResult result;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

  Attempt attempt = TryOpen(s, file);
  if (attempt.failure == Failure::Damaged) {
    std::string error;
    if (!MoveAside(file, result.movedAside, error)) {
      result.status = OpenStatus::Failed;
      result.message = "the player data store " + file.string() + " is damaged (" + attempt.detail + ") and " + error;
      Debug::LogError(result.message);
      return result;
    }
    Debug::LogError("Prefs: " + file.string() + " is damaged (" + attempt.detail + "); moved to " +
                    result.movedAside.string() + " and started a new store");
    // The path is free now, so this creates an empty store. There is no third attempt: if this one
    // fails, the branches below report it, with movedAside still naming the old file.
    attempt = TryOpen(s, file);
    if (attempt.failure == Failure::None) {
      result.status = OpenStatus::Recovered;
      result.message = "damaged store moved to " + result.movedAside.string();
    }
  } else if (attempt.failure == Failure::None) {
    result.status = OpenStatus::Opened;
  }

  if (attempt.failure == Failure::Locked) {
    result.status = OpenStatus::Locked;
    result.message = "the player data store " + file.string() +
                     " is in use by another running game; close that game or start with another data folder";
  } else if (attempt.failure != Failure::None) {
    result.status = OpenStatus::Failed;
    result.message = "cannot open the player data store " + file.string() + ": " + attempt.detail;
  }
  if (!result.ok()) {
    Debug::LogError("Prefs: " + result.message);
    return result;
  }
  // Recorded only on success, so FilePath stays empty after a failed Open.
  s.file = file;
  return result;
}

void Prefs::Close() {
  Store& s = S();
  // Save needs the statements that CloseConnection finalizes, so it has to run first.
  if (s.db) Save();
  CloseConnection(s);
  s.values.clear();
  s.pending.clear();
  s.file.clear();
}

bool Prefs::IsOpen() { return S().db != nullptr; }
const std::filesystem::path& Prefs::FilePath() { return S().file; }

int Prefs::GetInt(std::string_view key, int defaultValue) {
  const Store& s = S();
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  // Types are not converted: a key holding the string "5" gives the default here, just as
  // GetString does for an integer.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  const Store& s = S();
  auto it = s.values.find(key);
  if (it == s.values.end()) return std::string(defaultValue);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

// The new value is readable at once but reaches the disk only with Save. `pending` holds one entry
// per key, so ten changes to a key before a Save write one row.
void Prefs::SetInt(std::string_view key, int value) {
  Store& s = S();
  std::string k(key);
  s.values.insert_or_assign(k, value);
  s.pending.insert_or_assign(std::move(k), Value(value));
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Store& s = S();
  std::string k(key);
  s.values.insert_or_assign(k, std::string(value));
  s.pending.insert_or_assign(std::move(k), Value(std::string(value)));
}

bool Prefs::HasKey(std::string_view key) { return S().values.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
  Store& s = S();
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  // Replaces any queued write of the same key. If the key never reached the table, the DELETE
  // simply matches no row.
  s.pending.insert_or_assign(std::string(key), std::nullopt);
}

bool Prefs::HasPendingWrites() { return !S().pending.empty(); }

bool Prefs::Save() {
  Store& s = S();
  if (s.pending.empty()) return true;
  // Without a database the changes stay in `values` for this run, and the queue is emptied so that
  // it doesn't grow; this counts as success.
  if (!s.db) {
    s.pending.clear();
    return true;
  }
  auto fail = [&](const char* step) {
    // Copied before the rollback, which would overwrite the connection's error text. `pending` is
    // left as it is, so the next Save repeats the whole batch.
    const std::string reason = sqlite3_errmsg(s.db);
    sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    Debug::LogError(std::string("Prefs: save failed at ") + step + ": " + reason + "; kept for the next save");
    return false;
  };
  if (sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
  for (const auto& [key, value] : s.pending) {
    sqlite3_stmt* stmt = value ? s.upsert : s.erase;
    // SQLITE_STATIC means SQLite keeps no copy: the strings in `pending` must stay unchanged until
    // the step is done and the bindings are cleared.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const int* i = std::get_if<int>(&*value)) {
        sqlite3_bind_int(stmt, 2, *i);
      } else {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    const int rc = sqlite3_step(stmt);
    // The step's result is kept in `rc` first. Resetting makes the statement ready for the next
    // entry and must happen on failure too, before the rollback.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) return fail("write");
  }
  if (sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
  ++s.commits;
  // Counts queued entries, deletes included, and only once they are committed; the size has to be
  // read before the clear.
  s.rows += s.pending.size();
  s.pending.clear();
  return true;
}

// Lists what readers see, unsaved changes included, in key order. Integers become decimal text, so
// 5 and "5" look the same here.
std::vector<std::pair<std::string, std::string>> Prefs::Entries() {
  std::vector<std::pair<std::string, std::string>> out;
  out.reserve(S().values.size());
  for (const auto& [key, value] : S().values) {
    if (const int* i = std::get_if<int>(&value)) {
      out.emplace_back(key, std::to_string(*i));
    } else {
      out.emplace_back(key, std::get<std::string>(value));
    }
  }
  return out;
}

// Null while closed. The store keeps ownership, so a caller must not close the handle or hold it
// past Close.
sqlite3* Prefs::Database() { return S().db; }
std::uint64_t Prefs::CommitCount() { return S().commits; }
std::uint64_t Prefs::RowWriteCount() { return S().rows; }

}  // namespace Engine
