/*
 * Exercises the daily challenge from the drawing of its questions to the calendar that records the
 * completed days. The manager gets its data, clock, question collection and language through links
 * that the fixture points at its own members, so a test changes a member to change the situation.
 * A challenge is drawn on the first request of a day, stored, resumed from the store, and dropped
 * on failure or when the day changes. A question enters the history when the player reaches it,
 * not when it is drawn. The month's gifts follow from the number of completed days.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/random.h"
#include "gameplay/gameplay_links.h"
#include "progression/daily_challenge/calendar_view_data.h"
#include "progression/daily_challenge/daily_challenge_manager.h"
#include "progression_test_support.h"
#include "storage/storage_datas/contrast_data.h"
#include "storage/storage_datas/daily_challenge_data.h"
#include "storage/storage_datas/daily_challenged_data.h"

namespace {

using namespace ProgressionTest;
using Lorvane::Strategy::DailyChallenge::ChallengeInfo;
using Lorvane::Strategy::DailyChallenge::DailyChallengeManager;
using Lorvane::Strategy::DailyChallenge::MonthInfo;
using Lorvane::Strategy::DailyChallenge::QuestionInfo;
using Lorvane::Strategy::DailyChallenge::QuestionType;
using Language = GameFramework::Localization::Language;
using ViewType = Lorvane::UI::View::ViewType;
using State = MonthInfo::State;

// Writes the even numbers below count as a bracketed list; 5 gives "[0,2,4]". The comma is skipped
// only for 0, the first entry.
std::string CuratedEveryOther(int count) {
  std::string text = "[";
  for (int i = 0; i < count; i += 2) text += (i ? "," : "") + std::to_string(i);
  return text + "]";
}

// The manager is the last member and so the first to be destroyed, while the members its links
// point at still exist.
class DailyChallengeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the random draws the same on each run.
    Engine::Random::Seed(7);
    // Alternating kinds, so both halves of the pass rule have candidates.
    collection = MakeCollection(480, [](int i) { return i % 2 ? "Type1-1" : "Type2-1"; });
    // The even questions all carry the tag Type2-1, so this default list has curated questions of
    // one kind only. A test that needs both kinds curated has to replace it.
    curatedText = CuratedEveryOther(480);
    Wire(manager);
  }
  void TearDown() override { Lorvane::Game::GameplayLinks::Reset(); }

  // The links hand out the fixture's own records, so a second manager wired here continues from
  // what the first one stored, as after an app restart.
  void Wire(DailyChallengeManager& m) {
    m.links.challengeData = [this] { return &data; };
    m.links.challengedData = [this] { return &challenged; };
    m.links.normalUnlockLevel = [this] { return unlock; };
    m.links.currentLanguage = [this] { return language; };
    // Languages other than English have no collection here.
    m.links.normalCollection = [this](Language l) {
      return l == Language::English ? collection : std::shared_ptr<Lorvane::Core::Collection>();
    };
    // Empty text stands for a language without a curated list.
    m.links.loadChallengeLevel = [this](Language, std::string& text) {
      text = curatedText;
      return !text.empty();
    };
    m.links.strategyTime = [this] { return clock.Now(); };
    m.links.timeChanged = [this] { return &clock.onTimeChanged; };
    m.links.openView = [this](ViewType v) { opened.push_back(v); };
    m.Variant().contrastData = [this] { return &contrast; };
  }
  // The manager is initialised before the clock starts, so it is already connected when the first
  // time arrives. The fixed variant test turns this order round on purpose.
  void Begin(DateTime local) {
    manager.Initialize();
    clock.Start(local);
  }
  // Gives the stored list itself, so tests can fill it as well as read it.
  std::vector<int>& History() { return challenged.ChallengedQueue()[Language::English]; }

  FeatureClock clock;
  Lorvane::Storage::StorageDatas::DailyChallengeData data;
  Lorvane::Storage::StorageDatas::DailyChallengedData challenged;
  Lorvane::Storage::StorageDatas::ContrastData contrast;
  std::shared_ptr<Lorvane::Core::Collection> collection;
  std::string curatedText;
  // 10 is the lowest value at which the challenge is open.
  int unlock = 10;
  Language language = Language::English;
  std::vector<ViewType> opened;
  DailyChallengeManager manager;
};

TEST_F(DailyChallengeTest, OpensOnceTenNormalLevelsArePassed) {
  // The unlocked index counts from zero, so 9 means nine levels passed and 10 means ten.
  for (auto [unlockIndex, open] : {std::pair{0, false}, {9, false}, {10, true}, {50, true}}) {
    unlock = unlockIndex;
    EXPECT_EQ(manager.IsChallengeEnable(), open) << "unlocked index " << unlockIndex;
  }
}

TEST_F(DailyChallengeTest, QuestionTypeComesFromTheFirstTagOnly) {
  auto tagged = [](std::vector<std::string> tags) {
    auto q = std::make_shared<Lorvane::Core::CommonQuestion>();
    q->Tags() = std::move(tags);
    return q;
  };
  EXPECT_EQ(QuestionInfo::GetQuestionType(tagged({"Type1-1"}).get()), QuestionType::Type1_1);
  EXPECT_EQ(QuestionInfo::GetQuestionType(tagged({"Type3-6", "Type1-1"}).get()), QuestionType::Type3_6);
  // A known tag in second place does not help, and the match is case-sensitive. No tags and no
  // question both give None.
  EXPECT_EQ(QuestionInfo::GetQuestionType(tagged({"science", "Type1-1"}).get()), QuestionType::None);
  EXPECT_EQ(QuestionInfo::GetQuestionType(tagged({"type1-1"}).get()), QuestionType::None);
  EXPECT_EQ(QuestionInfo::GetQuestionType(tagged({}).get()), QuestionType::None);
  EXPECT_EQ(QuestionInfo::GetQuestionType(nullptr), QuestionType::None);
}

TEST_F(DailyChallengeTest, AFreshPlayerGetsCuratedQuestionsFarAheadInAlternatingPairs) {
  unlock = 0;
  // Curated: 0, 1, 4, 5, 8, 9 ..., so both kinds have curated questions.
  curatedText = "[";
  for (int i = 0; i < 480; ++i)
    if ((i / 2) % 2 == 0) curatedText += (i ? "," : "") + std::to_string(i);
  curatedText += "]";
  const auto indices = manager.GetNewChallengeLevel(Language::English);
  ASSERT_EQ(indices.size(), 10u);
  const std::set<int> curated = manager.GetChallengeLevels(Language::English);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    // Even with nothing unlocked, the questions must lie beyond index 63.
    EXPECT_GT(indices[i], 63) << i;
    EXPECT_TRUE(curated.contains(indices[i])) << indices[i];
    // Even passes take Type1_1 (odd indices here), odd passes the others.
    const bool type1 = indices[i] % 2 == 1;
    // Positions 0 and 1 hold Type1_1, 2 and 3 the other kind, 4 and 5 Type1_1 again. Dividing the
    // index by 3 below gives its level, so indices 70 and 103 lie on levels 23 and 34, eleven
    // apart.
    EXPECT_EQ(type1, (i / 2) % 2 == 0) << "position " << i << " index " << indices[i];
  }
  // Each pass starts more than ten levels away from where the last one ended.
  for (std::size_t i = 2; i < indices.size(); i += 2) EXPECT_GT(std::abs(indices[i] / 3 - indices[i - 1] / 3), 10);
}

TEST_F(DailyChallengeTest, DrawsNeverRepeatWithinTheHistory) {
  Begin(FeatureClock::Local(2026, 3, 2));
  std::set<int> seen;
  // Thirty days of challenges: 300 questions, all inside the 450-entry history.
  for (int day = 0; day < 30; ++day) {
    auto [info, level] = manager.GetTodayChallenge(false);
    ASSERT_EQ(info.questions.size(), 10u);
    // Walking through the set puts each question into the history. Without this only question 0 of
    // each day would be recorded, and the other nine could be drawn again.
    for (int q = 1; q < 10; ++q) manager.SetCurrentQuestion(q);
    for (int index : info.questions) EXPECT_TRUE(seen.insert(index).second) << "day " << day << " repeats " << index;
    // The change of day drops the stored challenge, so the next request draws a new one.
    clock.AdvanceDays(1);
  }
  EXPECT_EQ(History().size(), 300u);
  EXPECT_EQ(data.ChallengeCount(), 30);
}

TEST_F(DailyChallengeTest, TooFewUnseenQuestionsAreAllTakenThenSeenOnesFillTheSet) {
  collection = MakeCollection(60);
  curatedText.clear();
  // 57 of the 60 questions count as seen. The three left over must all be in the set, and the
  // other seven places go to seen ones, without duplicates.
  for (int i = 0; i < 60; ++i)
    if (i != 7 && i != 30 && i != 52) History().push_back(i);
  const auto indices = manager.GetNewChallengeLevel(Language::English);
  ASSERT_EQ(indices.size(), 10u);
  EXPECT_EQ(std::set<int>(indices.begin(), indices.end()).size(), 10u);
  for (int unseen : {7, 30, 52}) EXPECT_NE(std::find(indices.begin(), indices.end(), unseen), indices.end()) << unseen;
}

TEST_F(DailyChallengeTest, ASmallCollectionGivesWhatItHasAndNoCollectionNothing) {
  // With fewer than ten questions the set is simply shorter; none is repeated to fill it up.
  collection = MakeCollection(7);
  auto indices = manager.GetNewChallengeLevel(Language::English);
  std::sort(indices.begin(), indices.end());
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

  // With no collection the level is empty, and neither a stored challenge nor a count may be left
  // behind.
  collection = nullptr;
  Begin(FeatureClock::Local(2026, 3, 2));
  auto [info, level] = manager.GetTodayChallenge(false);
  EXPECT_TRUE(level.Questions().empty());
  EXPECT_FALSE(data.ChallengeInfo().has_value());
  EXPECT_EQ(data.ChallengeCount(), 0);
}

TEST_F(DailyChallengeTest, HistoryKeepsTheNewest450PerLanguage) {
  Begin(FeatureClock::Local(2026, 3, 2));
  History().clear();
  // The values from 1000 up lie outside the 480 question collection, so they cannot influence the
  // draw. Recording one more question pushes out the oldest, 1000, and leaves 1001 in front.
  for (int i = 0; i < 450; ++i) History().push_back(1000 + i);
  manager.GetTodayChallenge(false);  // records question 0
  ASSERT_EQ(History().size(), 450u);
  EXPECT_EQ(History().front(), 1001);
  EXPECT_EQ(History().back(), data.ChallengeInfo()->questions[0]);
  EXPECT_TRUE(challenged.ChallengedQueue()[Language::Spanish].empty());
}

TEST_F(DailyChallengeTest, AChallengeLeftHalfWayResumesWhereItStood) {
  Begin(FeatureClock::Local(2026, 3, 2, 9));
  auto [first, level] = manager.GetTodayChallenge(false);
  ASSERT_EQ(level.Questions().size(), 10u);
  manager.SetCurrentQuestion(4);
  manager.SetCorrectCount(4);
  // The time has to be set after the question, because moving to a question resets it to the full
  // 25.
  manager.SetTime(12);

  // The app ends and starts again the same day.
  DailyChallengeManager reopened;
  Wire(reopened);
  // Two hours later it is still the same day, so the stored set must be resumed and not counted as
  // a second challenge.
  reopened.Initialize();
  clock.Advance(TimeSpan::FromHours(2));
  auto [resumed, again] = reopened.GetTodayChallenge(false);
  EXPECT_EQ(resumed.questions, first.questions);
  EXPECT_EQ(resumed.currentQuestion, 4);
  EXPECT_EQ(resumed.correctCount, 4);
  EXPECT_FLOAT_EQ(resumed.time, 12.0f);
  EXPECT_EQ(data.ChallengeCount(), 1);

  // Moving on gives the next question its full time.
  reopened.SetTime(3);
  reopened.SetCurrentQuestion(5);
  EXPECT_FLOAT_EQ(data.ChallengeInfo()->time, 25.0f);
}

TEST_F(DailyChallengeTest, AFailureDrawsANewSetButRecoveryResumesTheFailedQuestion) {
  Begin(FeatureClock::Local(2026, 3, 2, 9));
  auto [first, level] = manager.GetTodayChallenge(false);
  manager.SetCurrentQuestion(6);
  manager.SetCorrectCount(6);
  manager.SetTime(4);
  manager.ChallengeFail();
  // The failed run is gone from the stored data but stays in the manager, which is where recovery
  // takes it from.
  EXPECT_FALSE(data.ChallengeInfo().has_value());

  auto [recovered, recoveredLevel] = manager.GetTodayChallenge(true);
  EXPECT_EQ(recovered.questions, first.questions);
  EXPECT_EQ(recovered.currentQuestion, 6);
  EXPECT_EQ(recovered.correctCount, 6);
  // Recovery gives the full 25 again, not the 4 that were left, so the player does not come back
  // to a lost question. It does not count as a new challenge either.
  EXPECT_FLOAT_EQ(recovered.time, 25.0f);
  EXPECT_EQ(data.ChallengeCount(), 1);

  manager.ChallengeFail();
  auto [fresh, freshLevel] = manager.GetTodayChallenge(false);
  EXPECT_NE(fresh.questions, first.questions);
  EXPECT_EQ(fresh.currentQuestion, 0);
  EXPECT_EQ(data.ChallengeCount(), 2);
}

TEST_F(DailyChallengeTest, TheFixedVariantReplaysTheSameSetOnItsFirstDay) {
  // A returning player whose clock already reads today: the variant's first
  // day runs until the next day change.
  clock.Start(FeatureClock::Local(2026, 3, 2, 9));
  // The variant has to be chosen before Initialize, with the clock already on today, so that this
  // day is taken as the variant's first.
  contrast.SetDailyChallengeType(Lorvane::Strategy::Contrast::DailyChallenge::DailyChallengeType::CompleteFixed);
  manager.Initialize();
  clock.Advance(TimeSpan::FromMinutes(5));
  ASSERT_TRUE(manager.Variant().IsFixed());
  auto [first, level] = manager.GetTodayChallenge(false);
  manager.SetCurrentQuestion(3);
  manager.ChallengeFail();
  ASSERT_TRUE(data.ChallengeInfo().has_value());
  // Here a failure puts the same questions back into the store at question 0, instead of clearing
  // it, and the challenge count does not rise.
  EXPECT_EQ(data.ChallengeInfo()->questions, first.questions);
  EXPECT_EQ(data.ChallengeInfo()->currentQuestion, 0);
  EXPECT_EQ(data.ChallengeCount(), 1);
}

TEST_F(DailyChallengeTest, AStoredChallengeNamingMissingQuestionsIsRedrawn) {
  Begin(FeatureClock::Local(2026, 3, 2, 9));
  // The collection ends at index 479, so 4800 cannot be found. One bad index makes the whole
  // stored set invalid, and ten new questions are drawn.
  data.SetChallengeInfo(ChallengeInfo({1, 2, 3, 4, 5, 6, 7, 8, 9, 4800}));
  auto [info, level] = manager.GetTodayChallenge(false);
  EXPECT_EQ(level.Questions().size(), 10u);
  EXPECT_EQ(std::count(info.questions.begin(), info.questions.end(), 4800), 0);
  EXPECT_EQ(data.ChallengeCount(), 1);
}

TEST_F(DailyChallengeTest, MidnightDropsTheChallengeButKeepsTheRunInPlayRecoverable) {
  Begin(FeatureClock::Local(2026, 3, 2, 23, 58));
  auto [first, level] = manager.GetTodayChallenge(false);
  manager.SetCurrentQuestion(2);
  // 23:58 plus three minutes is 00:01 on 3 March, which clears the stored challenge while the run
  // is still being played.
  clock.Advance(TimeSpan::FromMinutes(3));
  EXPECT_FALSE(data.ChallengeInfo().has_value());

  // The run goes on past midnight and is lost; recovery still has it.
  manager.SetCurrentQuestion(3);
  manager.ChallengeFail();
  auto [recovered, again] = manager.GetTodayChallenge(true);
  EXPECT_EQ(recovered.questions, first.questions);
  EXPECT_EQ(recovered.currentQuestion, 3);
}

TEST_F(DailyChallengeTest, AnUnplayedChallengeIsGoneAfterMidnight) {
  Begin(FeatureClock::Local(2026, 3, 2, 23, 58));
  auto [first, level] = manager.GetTodayChallenge(false);
  // Completion is kept per calendar date: 23:59 on 2 March still reads as complete, while 00:01 on
  // the 3rd does not.
  manager.CompleteChallenge(clock.Now());
  clock.Advance(TimeSpan::FromMinutes(3));
  EXPECT_FALSE(data.ChallengeInfo().has_value());
  EXPECT_TRUE(manager.IsTodayComplete(FeatureClock::Local(2026, 3, 2, 23, 59)));
  EXPECT_FALSE(manager.IsTodayComplete(clock.Now()));
  auto [today, todayLevel] = manager.GetTodayChallenge(false);
  EXPECT_NE(today.questions, first.questions);
}

TEST_F(DailyChallengeTest, GiftsOpenAtExactlyFiveFifteenAndEveryDay) {
  Begin(FeatureClock::Local(2024, 2, 1, 10));  // a leap February: 29 days
  const MonthInfo& month = data.MonthInfo();
  ASSERT_EQ(month.dayInfos.size(), 29u);
  ASSERT_EQ(month.collectInfos.size(), 3u);
  EXPECT_EQ(month.collectInfos[0].day, 5);
  EXPECT_EQ(month.collectInfos[0].reward, 200);
  EXPECT_EQ(month.collectInfos[1].day, 15);
  EXPECT_EQ(month.collectInfos[1].reward, 500);
  // The last gift sits on the month's final day, so it moves with the month's length: 29 here, 31
  // in May.
  EXPECT_EQ(month.collectInfos[2].day, 29);
  EXPECT_EQ(month.collectInfos[2].reward, 800);

  auto states = [&] {
    std::vector<State> s;
    for (const auto& g : data.MonthInfo().collectInfos) s.push_back(g.state);
    return s;
  };
  for (int day = 1; day <= 29; ++day) {
    manager.StartChallenge(clock.Now());
    manager.CompleteChallenge(clock.Now());
    // The states are copied after each day, so every gift is checked on all 29 days: it must not
    // open a day early, nor close again later.
    const auto s = states();
    EXPECT_EQ(s[0] == State::CanCollect, day >= 5) << day;
    EXPECT_EQ(s[1] == State::CanCollect, day >= 15) << day;
    EXPECT_EQ(s[2] == State::CanCollect, day == 29) << day;
    // Stepping past the 29th would begin March and replace the calendar before the gifts could be
    // collected.
    if (day < 29) clock.AdvanceDays(1);
  }
  EXPECT_TRUE(manager.CollectReward(data.MonthInfo().collectInfos[0]));
  // Collecting changes the stored state, so a second attempt on the same gift is refused.
  EXPECT_FALSE(manager.CollectReward(data.MonthInfo().collectInfos[0]));
  EXPECT_EQ(data.MonthInfo().collectInfos[0].state, State::Collected);
}

TEST_F(DailyChallengeTest, TheNextMonthReplacesTheCalendarAndItsGifts) {
  Begin(FeatureClock::Local(2026, 4, 26, 10));
  // Completing 26 to 30 April is enough for the gift at five days, so the check for May shows that
  // gift states are not carried over.
  for (int i = 0; i < 5; ++i) {
    manager.CompleteChallenge(clock.Now());
    clock.AdvanceDays(1);
  }
  // 26 April to 1 May: the fifth completed day was 30 April.
  EXPECT_EQ(clock.Now().Month(), 5);
  const MonthInfo& may = data.MonthInfo();
  EXPECT_EQ(may.time, FeatureClock::Local(2026, 5, 1, 0));
  EXPECT_EQ(may.dayInfos.size(), 31u);
  EXPECT_EQ(may.collectInfos[2].day, 31);
  EXPECT_EQ(DailyChallengeManager::CompletedDayCount(may), 0);
  for (const auto& gift : may.collectInfos) EXPECT_EQ(gift.state, State::NeedCollect);
  // Last month's day no longer counts.
  manager.CompleteChallenge(FeatureClock::Local(2026, 4, 30, 10));
  EXPECT_EQ(DailyChallengeManager::CompletedDayCount(data.MonthInfo()), 0);
}

TEST_F(DailyChallengeTest, WinScreenRanksAndRewards) {
  // The pairs pin the limits: Amateur begins at 59 and Expert at 79.
  const std::pair<int, const char*> ranks[] = {{0, "Beginner"}, {50, "Beginner"}, {58, "Beginner"},
                                               {59, "Amateur"}, {60, "Amateur"},  {78, "Amateur"},
                                               {79, "Expert"},  {80, "Expert"},   {100, "Expert"}};
  for (auto [score, key] : ranks) EXPECT_STREQ(DailyChallengeManager::GetRankKey(score), key) << score;
  EXPECT_EQ(DailyChallengeManager::GetReward(7, false), 70);
  // Seven correct answers pay ten each, and the flag triples the result.
  EXPECT_EQ(DailyChallengeManager::GetReward(7, true), 210);
  manager.RandomRewardType();
  EXPECT_EQ(manager.RewardType(), Lorvane::GiftType::Gem);
}

TEST_F(DailyChallengeTest, ShowCalendarClearsTheFlagAndOpensTheView) {
  manager.SetNeedShowCalendar(true);
  manager.ShowCalendar();
  EXPECT_FALSE(manager.NeedShowCalendar());
  EXPECT_EQ(opened, std::vector<ViewType>{ViewType::Calendar});
}

TEST_F(DailyChallengeTest, GameSessionPlaysTheStoredChallenge) {
  Begin(FeatureClock::Local(2026, 3, 2, 9));
  // Initialize registers the session in the global links, which is how the game finds the
  // challenge without knowing the manager.
  auto* session = Lorvane::Game::GameplayLinks::Current().dailyChallenge;
  ASSERT_EQ(session, &manager.Session());
  Lorvane::Core::Level level;
  // Starting at -1 shows that the call really wrote the zeros checked below.
  int question = -1, correct = -1;
  ASSERT_TRUE(session->GetTodayChallenge(false, level, question, correct));
  EXPECT_EQ(level.Questions().size(), 10u);
  EXPECT_EQ(question, 0);
  EXPECT_EQ(correct, 0);
  EXPECT_TRUE(session->IsNeedAllCorrect());
}

TEST(CalendarViewDataTest, LaysOutTheMonthFromTheFeatureClock) {
  MonthInfo month = DailyChallengeManager::CreateMonthInfo(FeatureClock::Local(2026, 3, 10));
  // Day entries count from zero, so this marks 2 March, the only completed day; that is why the
  // progress below is 1/31.
  month.dayInfos[1].isCompleted = true;
  month.collectInfos[0].state = State::CanCollect;
  month.collectInfos[1].state = State::Collected;
  const auto view = Lorvane::Strategy::DailyChallenge::CalendarViewData::Build(
      month, FeatureClock::Local(2026, 3, 10, 15), false, "12");
  EXPECT_EQ(view.titleKey, "March");
  EXPECT_EQ(view.emptyCellCount, 0);  // 1 March 2026 is a Sunday
  ASSERT_EQ(view.days.size(), 31u);
  // The clock is on 10 March, so entries 8, 9 and 10 are a past day, today and a day to come, each
  // with its own background.
  EXPECT_EQ(view.days[8].background, 0);
  EXPECT_EQ(view.days[9].background, 1);
  EXPECT_EQ(view.days[9].numberColour, 0);
  EXPECT_EQ(view.days[10].background, 2);
  EXPECT_EQ(view.days[10].numberColour, 1);
  EXPECT_TRUE(view.days[1].checked);
  EXPECT_FLOAT_EQ(view.progress, 1.0f / 31);
  ASSERT_EQ(view.gifts.size(), 3u);
  // Gifts are placed by their day within the month: day 5 of 31.
  EXPECT_FLOAT_EQ(view.gifts[0].position, 5.0f / 31);
  EXPECT_TRUE(view.gifts[0].buttonEnabled);
  EXPECT_TRUE(view.gifts[0].lit);
  EXPECT_FALSE(view.gifts[1].buttonEnabled);
  EXPECT_FLOAT_EQ(view.gifts[1].tint, 0.5f);
  EXPECT_FLOAT_EQ(view.gifts[1].mark, 1.0f);
  EXPECT_EQ(view.gifts[2].rewardText, "\u00d7800");
  EXPECT_EQ(view.playKey, "Play");

  // The month record still describes March; the leading cells follow the clock passed in. Sunday,
  // Monday and Tuesday come before the 1st, and with names counting from 0 the last cell is number
  // 2.
  const auto april = Lorvane::Strategy::DailyChallenge::CalendarViewData::Build(
      month, FeatureClock::Local(2026, 4, 1), true, "12");
  EXPECT_EQ(april.emptyCellCount, 3);  // a Wednesday
  EXPECT_EQ(april.emptyCellNames.back(), "DayObject 2");
  EXPECT_TRUE(april.gifts.empty());
  EXPECT_EQ(april.playKey, "Level {index}");
  EXPECT_EQ(april.playLevelName, "12");
}

}  // namespace
