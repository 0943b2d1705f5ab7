/*
 * Accounts and leaderboard scores are kept in two SQLite tables. Each query gets its connection
 * from Db, which creates the tables when the connection is new to it, and runs through a
 * Statement. A score row is stamped with the start of its period: ReportScore writes one row for
 * each time span, and LoadScores reads only rows with the current stamp. Old daily and weekly
 * scores thus drop out without being deleted.
 */
#include "platform/game_service/game_service_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "engine/debug.h"
#include "engine/prefs.h"

namespace Lorvane::Platform::GameService {

namespace {

// The period is not part of the scores' primary key, so a player has one row per board and span,
// and a new period overwrites it. The ON CONFLICT clause in ReportScore relies on exactly this
// key.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS game_service_players("
    " player_id TEXT PRIMARY KEY, user_name TEXT NOT NULL, image TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS game_service_scores("
    " board_id TEXT NOT NULL, player_id TEXT NOT NULL, span INTEGER NOT NULL, period INTEGER NOT NULL,"
    " value INTEGER NOT NULL, reached INTEGER NOT NULL, PRIMARY KEY(board_id, player_id, span));";

// Finalizes on every path out of a query.
class Statement {
 public:
  // A null connection only leaves ok() false; stmt_ stays null, which sqlite3_finalize accepts.
  Statement(sqlite3* db, const char* sql) { ok_ = db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return ok_; }
  sqlite3_stmt* get() const { return stmt_; }
  // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string can be bound. Parameters
  // count from 1, columns from 0.
  void Text(int i, const std::string& s) { sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT); }
  void Int(int i, std::int64_t v) { sqlite3_bind_int64(stmt_, i, v); }
  std::string ColumnText(int i) const {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))) : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool ok_ = false;
};

void LogFailure(sqlite3* db, const char* what) {
  Engine::Debug::LogError(std::string("GameService: ") + what + " failed: " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

GameServiceStore::GameServiceStore(std::function<sqlite3*()> connection) : connection(std::move(connection)) {}

GameServiceStore::~GameServiceStore() {
  // Only the fallback database is closed here; a connection obtained from elsewhere stays with its
  // owner.
  if (own) sqlite3_close_v2(own);
}

sqlite3* GameServiceStore::Db() {
  sqlite3* db = connection ? connection() : Engine::Prefs::Database();
  if (!db) {
    // With no connection at hand, one in-memory database is opened and kept; its contents last
    // only as long as this store.
    if (!own && sqlite3_open_v2(":memory:", &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      LogFailure(own, "opening the local database");
      // SQLite may hand out a handle even when opening fails. It is needed for the error text and
      // must then be closed.
      sqlite3_close_v2(own);
      own = nullptr;
      return nullptr;
    }
    db = own;
  }
  // The tables are created once per connection. After a failure `prepared` is unchanged, so the
  // next call tries again.
  if (db != prepared) {
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
      LogFailure(db, "creating the tables");
      return nullptr;
    }
    prepared = db;
  }
  return db;
}

std::int64_t GameServiceStore::PeriodStart(LeaderboardTimeSpan span, Engine::DateTime utcNow) {
  // The service day begins at 07:00 UTC: 03:00 UTC on the 10th is 20:00 on the 9th here, and still
  // counts for the 9th.
  const Engine::DateTime serviceTime = utcNow.AddHours(-7);
  switch (span) {
    case LeaderboardTimeSpan::Daily:
      return serviceTime.Date().Ticks();
    case LeaderboardTimeSpan::Weekly:
      // Going back by the weekday's number reaches the day numbered 0; from day 3 that is three
      // days.
      return serviceTime.Date().AddDays(-static_cast<int>(serviceTime.DayOfWeek())).Ticks();
    case LeaderboardTimeSpan::AllTime:
      break;
  }
  // An all-time period never changes, so ReportScore keeps the best value for good.
  return 0;
}

bool GameServiceStore::UpsertPlayer(const UserProfile& profile) {
  sqlite3* db = Db();
  Statement s(db,
              "INSERT INTO game_service_players(player_id, user_name, image) VALUES(?1, ?2, ?3) "
              "ON CONFLICT(player_id) DO UPDATE SET user_name = excluded.user_name, image = excluded.image");
  if (!s.ok()) return LogFailure(db, "saving a player"), false;
  s.Text(1, profile.id);
  s.Text(2, profile.userName);
  s.Text(3, profile.image.string());
  if (sqlite3_step(s.get()) != SQLITE_DONE) return LogFailure(db, "saving a player"), false;
  return true;
}

bool GameServiceStore::LoadPlayers(const std::vector<std::string>& ids, std::vector<UserProfile>& out) {
  out.clear();
  sqlite3* db = Db();
  Statement s(db, "SELECT user_name, image FROM game_service_players WHERE player_id = ?1");
  if (!s.ok()) return LogFailure(db, "reading players"), false;
  // Unknown ids are skipped, so `out` can be shorter than `ids`; match the results by id, not by
  // position.
  for (const auto& id : ids) {
    s.Text(1, id);
    const int rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) {
      out.push_back({id, s.ColumnText(0), s.ColumnText(1)});
    } else if (rc != SQLITE_DONE) {
      return LogFailure(db, "reading players"), false;
    }
    // A statement must be reset before the next id can be bound to it.
    sqlite3_reset(s.get());
  }
  return true;
}

// With 500 stored in the same period, a report of 300 or 500 changes neither value nor time, and
// 700 replaces both. In a new period even 300 replaces the 500.
bool GameServiceStore::ReportScore(const std::string& boardId, const std::string& playerId, std::int64_t value,
                                   Engine::DateTime utcNow) {
  sqlite3* db = Db();
  // Every right-hand side reads the old row, so the comparisons below see
  // the stored period and value, not the ones being written.
  Statement s(db,
              "INSERT INTO game_service_scores(board_id, player_id, span, period, value, reached) "
              "VALUES(?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(board_id, player_id, span) DO UPDATE SET "
              " value = CASE WHEN period = excluded.period THEN max(value, excluded.value) ELSE excluded.value END,"
              " reached = CASE WHEN period <> excluded.period OR excluded.value > value THEN excluded.reached"
              " ELSE reached END,"
              " period = excluded.period");
  if (!s.ok()) return LogFailure(db, "reporting a score"), false;
  // One transaction for the three spans, unless one is already open.
  const bool own = sqlite3_get_autocommit(db) != 0;
  // IMMEDIATE takes the write lock now, so a database busy with another writer fails before any
  // span is written.
  if (own && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return LogFailure(db, "reporting a score"), false;
  for (auto span : {LeaderboardTimeSpan::Daily, LeaderboardTimeSpan::Weekly, LeaderboardTimeSpan::AllTime}) {
    s.Text(1, boardId);
    s.Text(2, playerId);
    s.Int(3, static_cast<int>(span));
    s.Int(4, PeriodStart(span, utcNow));
    s.Int(5, value);
    s.Int(6, utcNow.Ticks());
    const int rc = sqlite3_step(s.get());
    // The reset lets the next span bind its values, and after a failure it ends the statement
    // before the rollback.
    sqlite3_reset(s.get());
    if (rc != SQLITE_DONE) {
      LogFailure(db, "reporting a score");
      // Inside a caller's transaction nothing is undone here: spans already written stay until the
      // caller commits or rolls back.
      if (own) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  if (own && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    LogFailure(db, "reporting a score");
    // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

bool GameServiceStore::LoadScores(const std::string& boardId, LeaderboardStart start, int rowCount,
                                  LeaderboardTimeSpan span, const std::string& playerId, Engine::DateTime utcNow,
                                  LeaderboardScoreData& out) {
  out = LeaderboardScoreData();
  out.leaderboardId = boardId;
  sqlite3* db = Db();
  // Equal scores rank by who reached them first.
  Statement s(db,
              "SELECT player_id, value FROM game_service_scores WHERE board_id = ?1 AND span = ?2 AND period = ?3 "
              "ORDER BY value DESC, reached ASC, player_id ASC");
  if (!s.ok()) return LogFailure(db, "reading scores"), false;
  s.Text(1, boardId);
  s.Int(2, static_cast<int>(span));
  s.Int(3, PeriodStart(span, utcNow));
  // The whole board is read because a rank is the row's place in the sorted result, starting at 1,
  // and the player may be on any row. Equal scores still get different ranks.
  std::vector<Score> all;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
    all.push_back({boardId, s.ColumnText(0), static_cast<int>(all.size()) + 1, sqlite3_column_int64(s.get(), 1)});
  if (rc != SQLITE_DONE) return LogFailure(db, "reading scores"), false;

  const int n = static_cast<int>(all.size());
  int playerIndex = -1;
  for (int i = 0; i < n; ++i)
    if (all[static_cast<std::size_t>(i)].userId == playerId) playerIndex = i;
  // A player without a score in this period gets rank -1 and value 0.
  if (!playerId.empty())
    out.playerScore = playerIndex >= 0 ? all[static_cast<std::size_t>(playerIndex)] : Score{boardId, playerId, -1, 0};

  // A negative count gives an empty page, with the player's score and the total still filled in.
  rowCount = std::max(0, rowCount);
  int first = 0;
  // A player with no score here gets the top of the board instead.
  if (start == LeaderboardStart::PlayerCentered && playerIndex >= 0) {
    // The player is put in the middle, then the page is shifted to stay full. With 10 rows, a page
    // of 5 and the player at index 8, first is 6 and then 5, giving ranks 6 to 10. A board shorter
    // than the page starts at 0.
    first = std::max(0, playerIndex - rowCount / 2);
    first = std::max(0, std::min(first, n - rowCount));
  }
  const int last = std::min(n, first + rowCount);
  out.scores.assign(all.begin() + first, all.begin() + last);
  // This counts the whole board for the period, not the page.
  out.approximateCount = n;
  out.status = ResponseStatus::Success;
  return true;
}

}  // namespace Lorvane::Platform::GameService
