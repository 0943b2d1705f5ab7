// The manager: boards per language and their record, the weekly reset on the
// leaderboard clock, rewards, today's counts, and the game service.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/resources.h"
#include "engine/rich_text.h"
#include "leaderboard/fake_score_list.h"
#include "leaderboard/fake_score_utility.h"
#include "leaderboard/gpgs_ids.h"
#include "leaderboard/leaderboard_manager.h"
#include "leaderboard/score_list.h"
#include "leaderboard_fixture.h"
#include "platform/game_service/game_service.h"
#include "progression/strategy/strategy_manager.h"
#include "storage/storage_datas/leaderboard_data.h"

using lb::FakeScoreUtility;
using lb::LeaderboardManager;
using Lorvane::GiftType;
using Lorvane::Strategy::StrategyManager;
namespace GS = Lorvane::Platform::GameService;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// Runs a real manager on a record that belongs to the test, with links that write down payouts,
// toasts and reported ranks instead of acting on them. Because the record outlives the manager, a
// test can replace the manager and so play a restart of the game on the same stored data.
class ManagerTest : public LeaderboardTest {
 protected:
  void SetUp() override {
    // The order matters: the base resets the links and the scene, so the event queue and the links
    // below must follow it, and the manager comes last because its Initialize already reads the
    // record, for example to sign in automatically.
    LeaderboardTest::SetUp();
    MakeEventQueue();
    auto& links = lb::LeaderboardLinks::Current();
    links.leaderboardData = [this] { return &data; };
    links.addGem = [this](int n) { paid["gem"] += n; };
    links.addAddTimeItems = [this](int n) { paid["addTime"] += n; };
    links.addHintItems = [this](int n) { paid["hint"] += n; };
    links.addHintAnswerItems = [this](int n) { paid["answer"] += n; };
    links.achievementUpdateLeaderboard = [this](int rank) { achievementRanks.push_back(rank); };
    links.showToast = [this](const std::string& key) { toasts.push_back(key); };
    manager = std::make_unique<LeaderboardManager>();
    manager->Initialize(nullptr);
  }
  void TearDown() override {
    // The manager goes before the scene, the event queue and the links it works with are cleared.
    manager.reset();
    LeaderboardTest::TearDown();
  }

  // Lets the service thread hand its replies over, then runs frames.
  void Pump(float seconds = 0.1f) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      // Waiting before each frame makes sure that finished replies are queued when the frame runs.
      // Otherwise the outcome would depend on how fast the service thread happens to be.
      manager->Service().WaitIdle();
      Frame();
    }
  }
  // Moves the wall clock and raises the leaderboard clock's event as the
  // strategy clock does.
  void Advance(TimeSpan span) {
    // Read before the clock moves, since the handler compares the time before with the time after
    // to find a new day or week.
    const DateTime before = Engine::Clock::UtcNow();
    Engine::Clock::Advance(span);
    RaiseClock(before, Engine::Clock::UtcNow());
  }
  void SetClock(DateTime utc) {
    const DateTime before = Engine::Clock::UtcNow();
    Engine::Clock::Set(utc);
    RaiseClock(before, utc);
  }
  void RaiseClock(DateTime beforeUtc, DateTime afterUtc) {
    // Both times are converted from UTC to the leaderboard clock first. The tests show it seven
    // hours behind: 06:59:59 UTC on a Sunday is still Saturday 23:59:59 there.
    manager->LeadeboardTimeChangedHandler(StrategyManager::MakeTimeChangedData(
        StrategyManager::GetLeaderboardTime(beforeUtc), StrategyManager::GetLeaderboardTime(afterUtc), false));
  }
  static DateTime Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    return DateTime::FromCivil(y, mo, d, h, mi, s, 0, DateTimeKind::Utc);
  }
  // Not a plain query: loading a language that has no board yet creates and stores one.
  int LocalRank(Language l) { return FakeScoreUtility::GetLocalUserScoreInfo(manager->LoadFakeScores(l))->rank; }

  Lorvane::Storage::StorageDatas::LeaderboardData data;
  std::unique_ptr<LeaderboardManager> manager;
  // Totals per kind of payout. A kind gets a key only once it is paid, so comparing the whole map
  // also proves that nothing else was handed out.
  std::map<std::string, int> paid;
  std::vector<int> achievementRanks;
  std::vector<std::string> toasts;
};

// ---- boards ----

TEST_F(ManagerTest, FirstUseMakesAndStoresABoardAndHandsOutClones) {
  // German is not the current language and has no board yet, so this call generates one. Memory
  // holds all 999 entries while the record gets at most 24, and the player must be among those or
  // its position would be lost at the next start.
  auto list = manager->LoadFakeScores(Language::German);
  ASSERT_EQ(list.size(), 999u);
  const auto& stored = data.FakeScoreSaveData().languageDatas;
  ASSERT_TRUE(stored.contains(Language::German));
  const auto& rows = stored.at(Language::German).scoreInfos;
  EXPECT_LE(rows.size(), 24u);
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](auto& r) { return r.id == Lorvane::ConstValue::leaderboardLocalUserId; }));

  list[0]->value = 123456;  // a clone: the held board does not change
  EXPECT_NE(manager->LoadFakeScores(Language::German)[0]->value, 123456);
}

TEST_F(ManagerTest, RatingAdvancesTheCurrentBoardAndRemembersThePreviousEntry) {
  language = Language::French;
  const int startRank = LocalRank(Language::French);
  manager->AddRating(30, 5);
  lb::ScoreInfoPtr previous;
  ASSERT_TRUE(manager->TryGetPreviousLocalUserInfo(previous));
  EXPECT_EQ(previous->rank, startRank);
  // The previous entry must be a snapshot: still 0 points, although the same player has gained 30
  // in the meantime.
  EXPECT_EQ(previous->value, 0);
  const int rank = LocalRank(Language::French);
  EXPECT_LT(rank, 999);
  // One report for the one update, and it carries the new rank, not the old one.
  EXPECT_EQ(achievementRanks, std::vector<int>{rank});
  EXPECT_FALSE(manager->HasBoard(Language::English));

  // The screens' list shows the same board and the previous position.
  auto list = manager->GetFakeScoreList(Language::French);
  list->Load();
  ASSERT_TRUE(list->localUserScoreInfo);
  EXPECT_EQ(list->localUserScoreInfo->rank, rank);
  ASSERT_TRUE(list->previousLocalUserScoreInfo);
  EXPECT_EQ(list->previousLocalUserScoreInfo->rank, startRank);

  // A failed level (no points) still moves the board.
  manager->AddRating(0, 0);
  EXPECT_EQ(achievementRanks.size(), 2u);
}

TEST_F(ManagerTest, StoredBoardsAreRebuiltAtStartWithTheirKeptEntries) {
  for (int i = 0; i < 30; ++i) manager->AddRating(30, 5);
  // Only the compacted entries are promised to survive a restart; the other places may be filled
  // with new competitors. The list was handed out as clones, so it stays valid when the manager is
  // replaced.
  const auto before = FakeScoreUtility::SimplifyScoreInfos(manager->LoadFakeScores(Language::English));

  // A new run on the same record.
  manager = std::make_unique<LeaderboardManager>();
  manager->Initialize(nullptr);
  manager->LoadScoreInfos();
  ASSERT_TRUE(manager->HasBoard(Language::English));
  const auto after = manager->LoadFakeScores(Language::English);
  ASSERT_EQ(after.size(), 999u);
  for (const auto& e : before) {
    EXPECT_EQ(after[static_cast<std::size_t>(e->rank - 1)]->id, e->id);
    EXPECT_EQ(after[static_cast<std::size_t>(e->rank - 1)]->value, e->value);
  }
}

TEST_F(ManagerTest, UpdateBeforeTheStartLoadKeepsOtherStoredLanguages) {
  manager->LoadFakeScores(Language::Polish);
  manager = std::make_unique<LeaderboardManager>();
  manager->Initialize(nullptr);
  // At this point the new manager has not loaded the Polish board. If the update wrote back only
  // the boards in memory, the stored Polish one would be lost.
  manager->AddRating(10, 2);  // English, before LoadScoreInfos
  EXPECT_TRUE(data.FakeScoreSaveData().languageDatas.contains(Language::Polish));
}

TEST_F(ManagerTest, CurrentFakeIdsLeaveOutThePlayerAndNewIdsAvoidThem) {
  lb::LeaderboardLinks::Current().tryLoadIdLib = [](Language, std::string& text) {
    text = "Emma\nLiam\n";
    return true;
  };
  manager->LoadFakeScores(Language::English);
  const auto ids = manager->GetCurrentFakeIds();
  // All 999 entries less the player.
  EXPECT_EQ(ids.Count(), 998u);
  EXPECT_EQ(manager->CurrentFakeIdList().size(), 998u);
  EXPECT_FALSE(ids.Contains(Lorvane::ConstValue::leaderboardLocalUserId));
  for (int i = 0; i < 50; ++i) {
    // Both values of the flag are tried. The names passed in differ in letter case from the
    // library's, and neither may come back as an id, which is why the checks below compare folded
    // text.
    const std::string id = manager->CreateFakeId(i % 2 == 0, {"EMMA", "liam"});
    EXPECT_FALSE(ids.Contains(id)) << id;
    EXPECT_NE(lb::CaseInsensitiveIdSet::Fold(id), "emma");
    EXPECT_NE(lb::CaseInsensitiveIdSet::Fold(id), "liam");
  }
}

// ---- weekly reset on the leaderboard clock ----

TEST_F(ManagerTest, WeekTurnsAtSundaySevenUtcAndPaysTheBestRank) {
  // Wednesday; the first clock event comes from "never" and starts the week.
  SetClock(Utc(2024, 12, 25, 12));
  RaiseClock(DateTime::MinValue(), Engine::Clock::UtcNow());
  // The start of Sunday on the leaderboard clock, which is 07:00 UTC.
  EXPECT_EQ(data.FakeScoreSaveData().resetTime, Utc(2024, 12, 29, 7));
  EXPECT_EQ(data.FakeScoreSaveData().resetTime.Kind(), DateTimeKind::Utc);

  // Two languages with different places, so the turn has to choose: the best rank is the smaller
  // number, 2 and not 7.
  manager->SetScoreInfos(Language::English, MakeBoard(2));
  manager->SetScoreInfos(Language::French, MakeBoard(7));
  SetClock(Utc(2024, 12, 29, 6, 59, 59));  // Saturday 23:59:59 on the leaderboard clock
  EXPECT_TRUE(manager->HasBoard(Language::English));
  EXPECT_EQ(data.PreviousWeekRank(), 0);

  // This one second reaches 07:00:00 UTC. The turn drops the boards of all languages from memory
  // and from the record, and keeps only the best rank for the reward.
  Advance(TimeSpan::FromSeconds(1));
  EXPECT_FALSE(manager->HasBoard(Language::English));
  EXPECT_FALSE(manager->HasBoard(Language::French));
  EXPECT_TRUE(data.FakeScoreSaveData().languageDatas.empty());
  EXPECT_EQ(data.PreviousWeekRank(), 2);
  // Across the year end.
  EXPECT_EQ(data.FakeScoreSaveData().resetTime, Utc(2025, 1, 5, 7));

  ASSERT_TRUE(manager->CheckReward());
  manager->Reward();
  EXPECT_EQ(paid, (std::map<std::string, int>{{"gem", 800}, {"addTime", 3}, {"hint", 3}}));
  // Paying out sets the rank back to 0, which is what keeps the second Reward call below from
  // paying again.
  EXPECT_EQ(data.PreviousWeekRank(), 0);
  EXPECT_FALSE(manager->CheckReward());
  manager->Reward();
  EXPECT_EQ(paid["gem"], 800);
}

TEST_F(ManagerTest, NoWeekTurnInsideAWeekThatSpansTheNewYear) {
  SetClock(Utc(2025, 12, 31, 12));  // Wednesday; the week began Sunday 28 December
  RaiseClock(DateTime::MinValue(), Engine::Clock::UtcNow());
  EXPECT_EQ(data.FakeScoreSaveData().resetTime, Utc(2026, 1, 4, 7));
  manager->SetScoreInfos(Language::English, MakeBoard(1));
  // Passing 1 January must not count as a new week. A check built on the year or on a week number
  // that starts again would drop the board here, three days early.
  SetClock(Utc(2026, 1, 1, 12));
  SetClock(Utc(2026, 1, 4, 6, 59, 59));
  EXPECT_TRUE(manager->HasBoard(Language::English));
  Advance(TimeSpan::FromSeconds(1));
  EXPECT_FALSE(manager->HasBoard(Language::English));
  EXPECT_EQ(data.PreviousWeekRank(), 1);
}

// PreviousWeekRank holds an unclaimed reward until it is paid. A week turn that brings no place in
// the top three has to leave it alone, or the player would lose the prize.
TEST_F(ManagerTest, PendingRewardSurvivesAWeekThatTurnedWhileClosed) {
  data.SetPreviousWeekRank(3);
  SetClock(Utc(2024, 6, 5, 12));
  // From Wednesday 5 June to 12 June, which crosses the turn on Sunday 9 June. With no board held
  // there is no new rank to take over.
  Advance(TimeSpan::FromDays(7));  // no boards in memory
  EXPECT_EQ(data.PreviousWeekRank(), 3);
  // A week finished outside the top three replaces no pending reward either.
  manager->SetScoreInfos(Language::English, MakeBoard(40));
  Advance(TimeSpan::FromDays(7));
  EXPECT_EQ(data.PreviousWeekRank(), 3);
}

TEST_F(ManagerTest, RewardsForTheTopThreeOnly) {
  using Reward = std::map<GiftType, int>;
  EXPECT_EQ(LeaderboardManager::GetRewardCount(1), (Reward{{GiftType::Gem, 1500}, {GiftType::Item1, 5}, {GiftType::Item2, 5}}));
  EXPECT_EQ(LeaderboardManager::GetRewardCount(2), (Reward{{GiftType::Gem, 800}, {GiftType::Item1, 3}, {GiftType::Item2, 3}}));
  EXPECT_EQ(LeaderboardManager::GetRewardCount(3), (Reward{{GiftType::Gem, 500}, {GiftType::Item1, 2}, {GiftType::Item2, 2}}));
  EXPECT_TRUE(LeaderboardManager::GetRewardCount(4).empty());
  EXPECT_TRUE(LeaderboardManager::GetRewardCount(0).empty());
  // 0 means that nothing is pending, 4 is the first place without a prize and 999 the last place
  // on the board. Reward is called even though the check says no, to prove that it pays nothing by
  // itself.
  for (int rank : {0, 4, 999}) {
    data.SetPreviousWeekRank(rank);
    EXPECT_FALSE(manager->CheckReward());
    manager->Reward();
  }
  EXPECT_TRUE(paid.empty());
  data.SetPreviousWeekRank(1);
  manager->Reward();
  // The gems go to the gem link and the two item kinds to the add-time and hint links; the
  // hint-answer link is never called.
  EXPECT_EQ(paid, (std::map<std::string, int>{{"gem", 1500}, {"addTime", 5}, {"hint", 5}}));
}

TEST_F(ManagerTest, TodayCountsResetAtTheLeaderboardDay) {
  SetClock(Utc(2024, 6, 5, 6, 59));  // 23:59 the day before on the leaderboard clock
  manager->AddLevelPassed();
  manager->AddWinningStreak();
  // Counts go to the language that is current at the time of the call, so the English count stays
  // at 1 while Spanish gets 2.
  language = Language::Spanish;
  manager->AddLevelPassed();
  manager->AddLevelPassed();
  EXPECT_EQ(data.TodayLevelPassedCount(), (std::map<Language, int>{{Language::English, 1}, {Language::Spanish, 2}}));
  EXPECT_EQ(data.TodayWinningStreakCount()[Language::English], 1);
  // Reaches 07:00 UTC, midnight on the leaderboard clock, where both counts are emptied for all
  // languages.
  Advance(TimeSpan::FromMinutes(1));
  EXPECT_TRUE(data.TodayLevelPassedCount().empty());
  EXPECT_TRUE(data.TodayWinningStreakCount().empty());
}

// ---- game service ----

TEST_F(ManagerTest, SignInReportsTodaysCountAndRunsTheContinuation) {
  manager->AddLevelPassed();
  manager->AddLevelPassed();
  int continued = 0;
  manager->Authenticate([&] { ++continued; });
  EXPECT_FALSE(manager->IsAuthenticated());  // never inside the call
  // The reply comes from the service thread and takes effect on the main thread only when frames
  // run.
  Pump();
  EXPECT_TRUE(manager->IsAuthenticated());
  // A successful sign-in is remembered in the record, so the next start can sign in without being
  // asked.
  EXPECT_TRUE(data.AutoAuthenticate());
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(Logged("Report level passed succeeded, score: 2"));

  GS::LeaderboardScoreData page;
  // Asks the store directly, past the manager, to see what really arrived. Nobody else has
  // reported to this board, so the only row is the player's 2 passed levels.
  manager->Service().Store().LoadScores(lb::GPGSIds::LevelPassed(Language::English), GS::LeaderboardStart::TopScores,
                                        25, GS::LeaderboardTimeSpan::Daily, "local_player", Engine::Clock::UtcNow(), page);
  ASSERT_EQ(page.scores.size(), 1u);
  EXPECT_EQ(page.scores[0].value, 2);

  // Again while signed in: reported and continued once more.
  manager->AddLevelPassed();
  // A second call while signed in does not stop early: it reports the day's whole count, 3 and not
  // the 1 added since, and runs the continuation again.
  manager->Authenticate([&] { ++continued; });
  Pump();
  EXPECT_EQ(continued, 2);
  EXPECT_TRUE(Logged("Report level passed succeeded, score: 3"));
}

TEST_F(ManagerTest, SignInFailuresShowTheirToastAndStaySignedOut) {
  struct Case {
    const char* setting;
    const char* toast;
  };
  // A network error has a toast of its own, while the other two failures share one.
  for (const Case c : {Case{"network_error", "Network Error"}, Case{"internal_error", "Login exception"},
                       Case{"canceled", "Login exception"}}) {
    Lorvane::Platform::Settings::Set("game_service_sign_in", c.setting);
    toasts.clear();
    bool continued = false;
    manager->Authenticate([&] { continued = true; });
    Pump();
    EXPECT_FALSE(manager->IsAuthenticated()) << c.setting;
    EXPECT_FALSE(continued);
    EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
    EXPECT_TRUE(Logged("GooglePlayGames: "));
    // A failed attempt must not switch on the automatic sign-in for the next start.
    EXPECT_FALSE(data.AutoAuthenticate());
  }
  manager->AddLevelPassed();  // signed out: nothing is reported
  Pump();
  EXPECT_FALSE(Logged("Report level passed"));
}

TEST_F(ManagerTest, SlowSignInArrivesAfterItsDelay) {
  Lorvane::Platform::Settings::Set("game_service_delay_ms", "2000");
  bool continued = false;
  manager->Authenticate([&] { continued = true; });
  // The delay passes in frame time: 1.5 seconds of frames fall short of the 2 seconds, and 1.5 +
  // 0.7 = 2.2 seconds go past them.
  Pump(1.5f);
  EXPECT_FALSE(manager->IsAuthenticated());
  EXPECT_FALSE(continued);
  Pump(0.7f);
  EXPECT_TRUE(manager->IsAuthenticated());
  EXPECT_TRUE(continued);
  EXPECT_FALSE(Logged("Report level passed"));  // nothing counted today: nothing to report
}

TEST_F(ManagerTest, AutomaticSignInAtStartOnceDoneBefore) {
  data.SetAutoAuthenticate(true);
  manager = std::make_unique<LeaderboardManager>();
  // Authenticate is not called here: Initialize finds the stored flag and starts the sign-in by
  // itself.
  manager->Initialize(nullptr);
  Pump();
  EXPECT_TRUE(manager->IsAuthenticated());
}

TEST_F(ManagerTest, RealBoardPageMergesRowsNamesAndThePlayerOnce) {
  auto& store = manager->Service().Store();
  const std::string board = manager->GetLevelPassedBoardId();
  const DateTime now = Engine::Clock::UtcNow();
  // Forty players with the scores 100 down to 61, so together with the local player the board has
  // 41 rows.
  for (int i = 0; i < 40; ++i) {
    const std::string id = "p" + std::to_string(i);
    store.UpsertPlayer({id, "<i>Name " + std::to_string(i) + "</i>", {}});
    store.ReportScore(board, id, 100 - i, now);
  }
  manager->Authenticate();
  Pump();
  // Thirty players have 71 or more points, which puts 70 at rank 31.
  store.ReportScore(board, "local_player", 70, now);  // rank 31: outside the top page

  auto list = manager->GetScoreList();
  auto routine = list->LoadScoreInfos();
  // The routine is stepped by hand. Each turn runs a frame first, so that a reply can arrive
  // before the routine looks for it.
  while (!routine.Done()) {
    Pump(1.0f / 60.0f);
    routine.Step();
  }
  const auto& rows = list->ScoreInfos();
  // Top 25 and the 25 around rank 31 (19..43), merged by rank.
  ASSERT_EQ(rows.size(), 41u);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->rank, static_cast<int>(i + 1));
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](auto& e) { return e->id == "local_player"; }), 1);
  ASSERT_TRUE(list->localUserScoreInfo);
  EXPECT_EQ(list->localUserScoreInfo->rank, 31);
  EXPECT_EQ(list->localUserScoreInfo->userName, "Local Player");
  // The row keeps the name exactly as the service sent it. Escaping happens only when the display
  // name is built, as the last check shows; doing it here as well would escape it twice.
  EXPECT_EQ(rows[0]->userName, "<i>Name 0</i>");
  EXPECT_FALSE(rows[0]->showPrefix);
  EXPECT_EQ(FakeScoreUtility::GetDisplayName(Language::English, rows[0]->id, false, rows[0]->userName),
            Engine::RichText::Escape("<i>Name 0</i>"));
}

TEST_F(ManagerTest, InvalidPageEndsTheLoadWithoutRows) {
  manager->Authenticate();
  Pump();
  // Set only after the sign-in, so that just the loading of pages fails.
  Lorvane::Platform::Settings::Set("game_service_fail_pages", "true");
  auto list = manager->GetScoreList();
  auto routine = list->LoadScoreInfos();
  // The cap of 30 turns makes a load that never ends fail the check below instead of hanging the
  // test.
  for (int i = 0; i < 30 && !routine.Done(); ++i) {
    Pump(1.0f / 60.0f);
    routine.Step();
  }
  EXPECT_TRUE(routine.Done());
  EXPECT_TRUE(list->ScoreInfos().empty());
  EXPECT_FALSE(list->localUserScoreInfo);
  EXPECT_TRUE(Logged("GooglePlayGames: InternalError."));
}

TEST_F(ManagerTest, MergeKeepsTheFirstScorePerRank) {
  using S = GS::Score;
  // "x" and "w" carry the same numbers and so share a rank; "w" comes later and is dropped. The
  // result keeps the order of arrival and is not sorted.
  const auto merged = LeaderboardManager::MergeScores({{S{"b", "x", 3, 5}, S{"b", "y", 4, 4}},
                                                       {S{"b", "z", 1, 9}, S{"b", "w", 3, 5}}});
  std::vector<std::string> ids;
  for (const auto& s : merged) ids.push_back(s.userId);
  EXPECT_EQ(ids, (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(ManagerTest, BoardIdsPerLanguageAreSettings) {
  EXPECT_EQ(lb::GPGSIds::LevelPassed(Language::English).size(), 18u);
  EXPECT_EQ(lb::GPGSIds::LevelPassed(Language::Icelandic), lb::GPGSIds::LevelPassed(Language::English));
  EXPECT_NE(lb::GPGSIds::LevelPassed(Language::Polish), lb::GPGSIds::LevelPassed(Language::Portuguese));
  // Set after the manager was created and still found, so the id is looked up at the time of the
  // call, for the language current then.
  Lorvane::Platform::Settings::Set("leaderboard_thai_level_passed", "CgkIabcdefghijklmn");
  language = Language::Thai;
  EXPECT_EQ(manager->GetLevelPassedBoardId(), "CgkIabcdefghijklmn");
  EXPECT_EQ(LeaderboardManager::GetStyle(Lorvane::GameMode::Normal), "Leaderboard");
  EXPECT_EQ(LeaderboardManager::GetStyle(Lorvane::GameMode::Riddles), "");
}

// ---- name libraries ----

TEST_F(ManagerTest, NameListsParseTrimAndFallBackWhenMissing) {
  // The literal is split after \xBF because the A of "Anna" is a hex digit and would be read as
  // part of the escape. The input mixes a byte order mark, both kinds of line end, blank lines,
  // spaces and a tab, and none of them may end up in a name.
  EXPECT_EQ(LeaderboardManager::ParseIdLib("\xEF\xBB\xBF" "Anna\r\n  Bo \n\n\r\tCé\r"),
            (std::vector<std::string>{"Anna", "Bo", "Cé"}));

  auto& links = lb::LeaderboardLinks::Current();
  int loads = 0;
  links.tryLoadIdLib = [&](Language l, std::string& text) {
    ++loads;
    if (l == Language::German) return false;
    text = "Anna\nBen\n";
    return true;
  };
  EXPECT_EQ(manager->GetFakeIdCollection(lb::FakeIconType::Canada), (std::vector<std::string>{"Anna", "Ben"}));
  EXPECT_TRUE(manager->GetFakeIdCollection(lb::FakeIconType::Germany).empty());
  EXPECT_TRUE(Logged("German id missing"));
  EXPECT_TRUE(manager->GetFakeIdCollection(lb::FakeIconType::Switzerland).empty());  // German again, not reloaded
  // Four requests but only two loads: a result is kept per language, and a failed load is
  // remembered like a good one.
  EXPECT_EQ(loads, 2);

  // Every library missing: a full board of random codes all the same.
  links.tryLoadIdLib = [](Language, std::string&) { return false; };
  // A new manager, because the old one still holds the lists it has loaded.
  manager = std::make_unique<LeaderboardManager>();
  const auto board = manager->LoadFakeScores(Language::Russian);
  EXPECT_EQ(board.size(), 999u);
  for (const auto& e : board)
    if (e->id != Lorvane::ConstValue::leaderboardLocalUserId) { EXPECT_EQ(e->id.size(), 6u) << e->id; }
}

TEST_F(ManagerTest, PackagedNameListsLoad) {
  // The two string literals are joined at compile time, so the build has to define
  // LORVANE_SOURCE_DIR as a quoted path.
  Engine::Resources::SetRoot(LORVANE_SOURCE_DIR "/assets");
  for (auto type : {lb::FakeIconType::America, lb::FakeIconType::Iceland, lb::FakeIconType::Brazil}) {
    auto list = manager->GetFakeIdCollection(type);
    EXPECT_GT(list.size(), 100u) << static_cast<int>(type);
    // Emptying the returned list must not touch the one the manager keeps, so the next request
    // still finds names.
    list.clear();
    EXPECT_FALSE(manager->GetFakeIdCollection(type).empty());  // a copy each time
  }
}
