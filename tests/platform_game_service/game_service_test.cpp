// The local game service: best scores per period, pages, accounts, and
// replies that always arrive through the main-thread poster.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/clock.h"
#include "engine/prefs.h"
#include "platform/game_service/game_service.h"
#include "platform/game_service/game_service_store.h"
#include "platform/settings.h"

namespace GS = Lorvane::Platform::GameService;
using Engine::DateTime;
using Engine::DateTimeKind;
using Lorvane::Platform::Settings;

namespace {

DateTime Utc(int y, int mo, int d, int h, int mi = 0) { return DateTime::FromCivil(y, mo, d, h, mi, 0, 0, DateTimeKind::Utc); }

std::vector<std::string> Ids(const GS::LeaderboardScoreData& page) {
  std::vector<std::string> ids;
  for (const auto& s : page.scores) ids.push_back(s.userId);
  return ids;
}

}  // namespace

class GameServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Clear();
    Engine::Clock::Set(Utc(2024, 6, 5, 12));  // Wednesday
  }
  void TearDown() override {
    // Members are destroyed in reverse order, so the mutex and the posted list would go before the
    // service. Resetting it here keeps both alive for as long as the service can still call the
    // poster.
    service.reset();
    Settings::Clear();
    Engine::Clock::UseSystemClock();
  }

  // Collects what the service hands over, for the test to run as the main thread.
  struct Posted {
    GS::GameService::Action action;
    float delay;
    std::thread::id thread;
  };
  // The poster only queues replies, because the service calls it from another thread; the lock
  // guards the list against Drain. Set store before calling this, since the pointer is handed over
  // here.
  void MakeService() {
    service = std::make_unique<GS::GameService>(
        [this](GS::GameService::Action a, float delay) {
          std::lock_guard lock(mutex);
          posted.push_back({std::move(a), delay, std::this_thread::get_id()});
        },
        store);
  }
  // Runs every reply handed over so far.
  std::vector<Posted> Drain() {
    // Waits for the outstanding work first, so that replies to calls already made are in the list
    // before it is taken.
    service->WaitIdle();
    std::vector<Posted> taken;
    {
      // The list is swapped out under the lock but the actions run after it is released. An action
      // that led to another post could otherwise block on the mutex, and the list could change
      // during the loop. Anything posted meanwhile waits for the next Drain.
      std::lock_guard lock(mutex);
      taken.swap(posted);
    }
    for (auto& p : taken) p.action();
    return taken;
  }
  // Needs MakeService first. The signed-in state appears only once the reply has run, hence the
  // Drain before the check. A failed ASSERT leaves this helper only, not the calling test.
  void SignIn() {
    service->Authenticate(true, nullptr);
    Drain();
    ASSERT_TRUE(service->IsAuthenticated());
  }

  // Created with the fixture, before a test body can open the preferences. A test that wants the
  // tables in that file has to replace this pointer after opening it and before MakeService.
  std::shared_ptr<GS::GameServiceStore> store = std::make_shared<GS::GameServiceStore>();
  std::unique_ptr<GS::GameService> service;
  std::mutex mutex;
  std::vector<Posted> posted;
};

TEST_F(GameServiceTest, BestScorePerPeriodAndNewPeriodsStartAfresh) {
  const std::string board = "B";
  store->ReportScore(board, "me", 5, Utc(2024, 6, 5, 12));
  store->ReportScore(board, "me", 3, Utc(2024, 6, 5, 13));  // lower: the best stays
  GS::LeaderboardScoreData page;
  // The same two reports must feed all three spans, so each shows one row for the player with the
  // value 5.
  for (auto span : {GS::LeaderboardTimeSpan::Daily, GS::LeaderboardTimeSpan::Weekly, GS::LeaderboardTimeSpan::AllTime}) {
    ASSERT_TRUE(store->LoadScores(board, GS::LeaderboardStart::TopScores, 25, span, "me", Utc(2024, 6, 5, 14), page));
    ASSERT_EQ(page.scores.size(), 1u);
    EXPECT_EQ(page.scores[0].value, 5);
  }
  // The service's day turns at 07:00 UTC: 06:59 is still Wednesday's day.
  store->ReportScore(board, "me", 2, Utc(2024, 6, 6, 6, 59));
  // Seven hours back from 06:59 on the 6th is 23:59 on the 5th, so this 2 competes with the 5 and
  // loses.
  store->LoadScores(board, GS::LeaderboardStart::TopScores, 25, GS::LeaderboardTimeSpan::Daily, "me", Utc(2024, 6, 6, 6, 59), page);
  EXPECT_EQ(page.scores.at(0).value, 5);
  // One minute later the shifted time is 00:00 on the 6th. A new daily period opens, and the 2
  // becomes its best although it is lower than yesterday's 5.
  store->ReportScore(board, "me", 2, Utc(2024, 6, 6, 7));
  store->LoadScores(board, GS::LeaderboardStart::TopScores, 25, GS::LeaderboardTimeSpan::Daily, "me", Utc(2024, 6, 6, 7), page);
  EXPECT_EQ(page.scores.at(0).value, 2);
  // The all-time span has no day turn, so the 5 still stands.
  store->LoadScores(board, GS::LeaderboardStart::TopScores, 25, GS::LeaderboardTimeSpan::AllTime, "me", Utc(2024, 6, 6, 7), page);
  EXPECT_EQ(page.scores.at(0).value, 5);
  // Yesterday's daily row is not part of today's page.
  store->LoadScores(board, GS::LeaderboardStart::TopScores, 25, GS::LeaderboardTimeSpan::Daily, "x", Utc(2024, 6, 7, 8), page);
  EXPECT_TRUE(page.scores.empty());
  // A player without a score still gets a playerScore entry; the rank -1 marks it as unranked, so
  // callers must test the rank and not just the presence.
  ASSERT_TRUE(page.playerScore);
  EXPECT_EQ(page.playerScore->rank, -1);
}

// The period start is midnight on the shifted service clock, stored as ticks, not the UTC instant
// of the turn. 29 December 2024 is a Sunday, but 06:59 UTC shifts to Saturday 23:59, so the week
// is still that of the 22nd. Wednesday 1 January belongs to the week of the 29th, across the
// year's end. All-time uses the constant 0.
TEST_F(GameServiceTest, WeeksStartOnSundayAtTheServiceClock) {
  EXPECT_EQ(GS::GameServiceStore::PeriodStart(GS::LeaderboardTimeSpan::Weekly, Utc(2024, 12, 29, 6, 59)),
            DateTime::FromCivil(2024, 12, 22, 0, 0, 0, 0, DateTimeKind::Utc).Ticks());
  EXPECT_EQ(GS::GameServiceStore::PeriodStart(GS::LeaderboardTimeSpan::Weekly, Utc(2025, 1, 1, 12)),
            DateTime::FromCivil(2024, 12, 29, 0, 0, 0, 0, DateTimeKind::Utc).Ticks());
  EXPECT_EQ(GS::GameServiceStore::PeriodStart(GS::LeaderboardTimeSpan::AllTime, Utc(2025, 1, 1, 12)), 0);
}

TEST_F(GameServiceTest, PagesRankByScoreThenByWhoReachedItFirst) {
  const auto now = Utc(2024, 6, 5, 12);
  // Scores run from 100 for p0 down to 41 for p59, so without ties pN would have rank N + 1.
  for (int i = 0; i < 60; ++i) store->ReportScore("B", "p" + std::to_string(i), 100 - i, now);
  store->ReportScore("B", "late", 100, now.AddMinutes(1));  // ties p0, later
  GS::LeaderboardScoreData top, centred, edge;
  store->LoadScores("B", GS::LeaderboardStart::TopScores, 25, GS::LeaderboardTimeSpan::AllTime, "p40", now, top);
  ASSERT_EQ(top.scores.size(), 25u);
  EXPECT_EQ(Ids(top)[0], "p0");
  EXPECT_EQ(Ids(top)[1], "late");
  // The 40 players p0 to p39 and "late" are ahead of p40, which makes its rank 42. The rank is
  // filled in even though the player is not among the 25 rows of the page.
  EXPECT_EQ(top.playerScore->rank, 42);
  EXPECT_EQ(top.approximateCount, 61);

  store->LoadScores("B", GS::LeaderboardStart::PlayerCentered, 25, GS::LeaderboardTimeSpan::AllTime, "p40", now, centred);
  ASSERT_EQ(centred.scores.size(), 25u);
  // A page of 25 centred on rank 42 has 12 rows on each side: 42 - 12 = 30 and 42 + 12 = 54.
  EXPECT_EQ(centred.scores.front().rank, 30);
  EXPECT_EQ(centred.scores.back().rank, 54);
  // Near the end the window slides back to stay full.
  store->LoadScores("B", GS::LeaderboardStart::PlayerCentered, 25, GS::LeaderboardTimeSpan::AllTime, "p59", now, edge);
  // p59 is last at rank 61. Centring would run past the end, so the page starts at 61 - 25 + 1 =
  // 37.
  EXPECT_EQ(edge.scores.front().rank, 37);
  EXPECT_EQ(edge.scores.back().rank, 61);
}

TEST_F(GameServiceTest, PlayersLoadInTheOrderAskedAndUnknownOnesAreLeftOut) {
  store->UpsertPlayer({"a", "Ann", {}});
  store->UpsertPlayer({"b", "Bob", "/pics/b.png"});
  // A second upsert with the same ID replaces the name and adds no second player.
  store->UpsertPlayer({"a", "Anna", {}});
  std::vector<GS::UserProfile> out;
  ASSERT_TRUE(store->LoadPlayers({"b", "zz", "a"}, out));
  EXPECT_EQ(out, (std::vector<GS::UserProfile>{{"b", "Bob", "/pics/b.png"}, {"a", "Anna", {}}}));
}

// The setting is in milliseconds and the poster receives seconds, so 1500 becomes 1.5. The service
// only passes the delay along; Drain runs the action at once, and the test does not wait for it.
TEST_F(GameServiceTest, RepliesComeThroughThePosterFromAnotherThreadWithTheDelay) {
  Settings::Set("game_service_delay_ms", "1500");
  MakeService();
  // Starts at a value other than the expected one, so Success can only come from the callback.
  GS::SignInStatus status = GS::SignInStatus::InternalError;
  service->Authenticate(true, [&](GS::SignInStatus s) { status = s; });
  EXPECT_FALSE(service->IsAuthenticated());
  const auto replies = Drain();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_NE(replies[0].thread, std::this_thread::get_id());
  EXPECT_FLOAT_EQ(replies[0].delay, 1.5f);
  EXPECT_EQ(status, GS::SignInStatus::Success);
  EXPECT_TRUE(service->IsAuthenticated());
  EXPECT_EQ(service->LocalUser().id, "local_player");
}

TEST_F(GameServiceTest, ConfiguredSignInFailures) {
  const std::pair<const char*, GS::SignInStatus> cases[] = {{"network_error", GS::SignInStatus::NetworkError},
                                                           {"canceled", GS::SignInStatus::Canceled},
                                                           {"internal_error", GS::SignInStatus::InternalError}};
  MakeService();
  for (auto [setting, expected] : cases) {
    // Changed while the service is running, so each sign-in has to read the setting afresh.
    Settings::Set("game_service_sign_in", setting);
    GS::SignInStatus status = GS::SignInStatus::Success;
    service->Authenticate(true, [&](GS::SignInStatus s) { status = s; });
    Drain();
    EXPECT_EQ(status, expected) << setting;
    EXPECT_FALSE(service->IsAuthenticated());
  }
}

TEST_F(GameServiceTest, SignedOutOrFailingCallsAnswerWithoutData) {
  MakeService();
  GS::LeaderboardScoreData page;
  // Both results start as the opposite of what is expected, so a callback that never ran would
  // show up in the checks below.
  page.status = GS::ResponseStatus::Success;
  bool reported = true;
  service->LoadScores("B", GS::LeaderboardStart::TopScores, 25, GS::LeaderboardCollection::Public,
                      GS::LeaderboardTimeSpan::AllTime, [&](GS::LeaderboardScoreData d) { page = std::move(d); });
  service->ReportScore(3, "B", [&](bool ok) { reported = ok; });
  Drain();
  EXPECT_EQ(page.status, GS::ResponseStatus::NotAuthorized);
  EXPECT_FALSE(page.Valid());
  EXPECT_FALSE(reported);

  SignIn();
  // The failure switches also act on a service that already exists, here after a successful
  // sign-in.
  Settings::Set("game_service_fail_pages", "true");
  Settings::Set("game_service_fail_reports", "true");
  service->LoadScores("B", GS::LeaderboardStart::TopScores, 25, GS::LeaderboardCollection::Public,
                      GS::LeaderboardTimeSpan::AllTime, [&](GS::LeaderboardScoreData d) { page = std::move(d); });
  reported = true;
  service->ReportScore(3, "B", [&](bool ok) { reported = ok; });
  Drain();
  EXPECT_FALSE(page.Valid());
  EXPECT_FALSE(reported);
}

TEST_F(GameServiceTest, ReportsReachTheTablesOfThePreferencesFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("lorvane-gs-" + std::to_string(::getpid()));
  // Clears leftovers of an earlier run with the same process ID, whose rows could satisfy the
  // query below.
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(Engine::Prefs::Open(dir / "prefs.db").ok());
  store = std::make_shared<GS::GameServiceStore>();  // borrows the open store's connection
  MakeService();
  SignIn();
  bool reported = false;
  service->ReportScore(7, "B", [&](bool ok) { reported = ok; });
  Drain();
  EXPECT_TRUE(reported);
  Engine::Prefs::SetInt("k", 1);
  EXPECT_TRUE(Engine::Prefs::Save());  // the preferences still save beside the service's tables
  // The store borrows the connection that Close shuts, so the service and the fixture's pointer to
  // the store are released first.
  service.reset();
  store.reset();
  Engine::Prefs::Close();

  // A separate connection reads the file, which shows that the score was committed to disk and not
  // just held in memory.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM game_service_scores WHERE span = 2", -1, &s, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(s, 0), 7);
  // The statement has to be finalized first, since sqlite3_close refuses with SQLITE_BUSY while
  // one is open.
  sqlite3_finalize(s);
  sqlite3_close(db);
  std::filesystem::remove_all(dir);
}
