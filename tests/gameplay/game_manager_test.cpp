/*
 * Plays whole runs through the game manager and checks what each leaves behind. A test starts a
 * level, answers, times out, skips or recovers, then compares the ordered event log, the stored
 * progress, the best rating and the calls recorded by the fixture. The listeners also take the
 * game screen's part by counting the streak, which the expected ratings rely on. Daily challenge
 * runs go through a fake session that keeps the counters between calls.
 */
#include <string>
#include <vector>

#include "content/core/common_question.h"
#include "content/core/riddles/riddles_question.h"
#include "gameplay/gameplay_fixture.h"
#include "progression/rating/rating_score.h"

using Lorvane::Core::CommonQuestion;
using Lorvane::Core::Riddles::RiddlesQuestion;

namespace {

// Records what the game screen would see, in order.
class GameTest : public GameplayTest {
 protected:
  // The counts match those the base fixture reports, 40 and 12, so level 39 is the last normal
  // level for both the player and the level source. Listen comes last because the base SetUp
  // creates the game manager it subscribes to.
  void SetUp() override {
    GameplayTest::SetUp();
    AddNormalLevels(Language::English, 40);
    AddRiddlesLevels(12);
    Listen();
  }
  void Listen() {
    Game().OnQuestionStop().Add([this](bool a) { log.push_back(std::string("stop:") + (a ? "1" : "0")); });
    Game().OnNextQuestion().Add([this](bool a) { log.push_back(std::string("next:") + (a ? "1" : "0")); });
    // The win's own streak point is part of the expected rating, so this event has to be raised
    // before the game works out the rating.
    Game().OnGameStop().Add([this](bool win) {
      log.push_back(std::string("end:") + (win ? "1" : "0"));
      // The game screen counts the streak as soon as a new level is won.
      if (win && Game().CurrentGameMode() != GameMode::DailyChallenge && Game().IsNewLevel()) Streak().Win();
    });
    Game().OnTimeout().Add([this] { log.push_back("timeout"); });
  }
  bool Start(int level) { return Game().StartGame(GameMode::Normal, level, 0, false, true); }
  // Casts to a reference, so a question of another kind, such as a riddle, throws std::bad_cast
  // instead of giving null.
  const CommonQuestion& Current() {
    return dynamic_cast<const CommonQuestion&>(
        *Game().CurrentLevel()->Questions()[static_cast<std::size_t>(Game().CurrentQuestionIndex())]);
  }
  // Gives -1 when no score is stored, which keeps an unrated level apart from one rated 0 after a
  // loss.
  int BestRating(int level) {
    int total = 0;
    return Rating().TryGetBestScore(language, level, total) ? total : -1;
  }
  // A live reference to the data of the current language, so each call after a move sees the new
  // values.
  const Lorvane::Player::LevelData& Progress() { return Player().GetLevelData(GameMode::Normal); }

  std::vector<std::string> log;
};

// The daily challenge as its feature would serve it: ten questions, counters kept.
class FakeChallenge : public Lorvane::Game::IDailyChallengeSession {
 public:
  explicit FakeChallenge(Lorvane::Core::Level level) : level(std::move(level)) {}
  // Hands back the counters as the setters last left them, which is how a recovery finds its
  // place. The recovery flag is only counted; it changes nothing in the answer.
  bool GetTodayChallenge(bool recovery, Lorvane::Core::Level& out, int& question, int& correct) override {
    recoveries += recovery ? 1 : 0;
    out = level;
    question = currentQuestion;
    correct = correctCount;
    return true;
  }
  void SetCorrectCount(int c) override { correctCount = c; }
  void SetTime(int s) override { time = s; }
  void SetCurrentQuestion(int i) override { currentQuestion = i; }
  void ChallengeFail() override { ++fails; }
  bool IsNeedAllCorrect() const override { return needAllCorrect; }

  Lorvane::Core::Level level;
  int currentQuestion = 0, correctCount = 0, time = 25, fails = 0, recoveries = 0;
  bool needAllCorrect = true;
};

}  // namespace

// Follows the shortest win. Each right answer gives a stop, then a next question, except the
// third, which ends the game instead. Hence six log entries, and still six after the late input.
TEST_F(GameTest, ThreeRightAnswersWinAndRateAfterTheStreakCounted) {
  ASSERT_TRUE(Start(0));
  EXPECT_EQ(views.back().type, ViewType::Game);
  EXPECT_TRUE(Game().IsNewLevel());
  for (int i = 0; i < 3; ++i) Game().SelectOption(true);
  EXPECT_EQ(log, (std::vector<std::string>{"stop:1", "next:1", "stop:1", "next:1", "stop:1", "end:1"}));
  EXPECT_EQ(Progress().unlockLevel, 1);
  EXPECT_EQ(Progress().currentLevel, 1);
  // 10 basic + 5 no item + 10 first try + 10 time + 1 streak (this very win).
  EXPECT_EQ(BestRating(0), 36);
  EXPECT_EQ(leaderboardRatings, (std::vector<int>{36}));
  Lorvane::Strategy::Rating::RatingScore shown;
  ASSERT_TRUE(Game().TryGetRatingScore(shown));
  EXPECT_EQ(shown.TotalScore(), 36);
  // A late tap after the end changes nothing (it would otherwise pass level 1 unplayed).
  Game().SelectOption(true);
  Game().Timeout();
  EXPECT_EQ(Progress().unlockLevel, 1);
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(GameTest, WrongAnswerOnANewLevelStoresZeroHandsItToTheBoardAndCountsAFailure) {
  ASSERT_TRUE(Start(0));
  Game().SelectOption(true);
  Game().SelectOption(false);
  EXPECT_EQ(log, (std::vector<std::string>{"stop:1", "next:1", "stop:0", "end:0"}));
  EXPECT_EQ(Game().WrongCount(), 1);
  // 0 and not -1: a loss on a new level does store a score.
  EXPECT_EQ(BestRating(0), 0);
  EXPECT_EQ(leaderboardRatings, (std::vector<int>{0}));
  EXPECT_EQ(Progress().unlockLevelFailCount, 1);
  // The one right answer before the miss has opened question 1, although the level itself stays
  // locked.
  EXPECT_EQ(Progress().unlockQuestion, 1);
  EXPECT_EQ(Progress().unlockLevel, 0);
}

TEST_F(GameTest, TimeoutLosesWithoutCountingAWrongAnswer) {
  ASSERT_TRUE(Start(0));
  Game().Timeout();
  // No stop entry appears, because a timeout here ends the game without passing through an answer.
  EXPECT_EQ(log, (std::vector<std::string>{"timeout", "end:0"}));
  EXPECT_EQ(Game().WrongCount(), 0);
  EXPECT_EQ(Progress().unlockLevelFailCount, 1);
  EXPECT_EQ(BestRating(0), 0);
}

TEST_F(GameTest, RecoveryContinuesTheSameCopyAndTryAgainReshufflesKeepingTheItemFlag) {
  ASSERT_TRUE(Start(0));
  Game().UseItem();
  Game().SelectOption(true);
  Game().SelectOption(true);
  Game().SelectOption(false);
  // Kept to tell the two ways back apart: Recovery must return this same level object, while
  // TryAgain further down must make another one.
  const auto copy = Game().CurrentLevel();
  Game().Recovery();
  EXPECT_EQ(Game().CurrentLevel(), copy);
  EXPECT_EQ(Game().CurrentQuestionIndex(), 2);
  // The two right answers survive the recovery and only the miss is taken back, so one more right
  // answer is enough to win.
  EXPECT_EQ(Game().CorrectCount(), 2);
  EXPECT_EQ(Game().WrongCount(), 0);
  EXPECT_FALSE(Game().OntTimePass());
  Game().SelectOption(true);
  EXPECT_EQ(Progress().unlockLevel, 1);
  // Item used and not the first try: 10 + 0 + 0 + 10 + 1.
  EXPECT_EQ(BestRating(0), 21);

  // Level 1 is the new level now that level 0 has been won.
  ASSERT_TRUE(Start(1));
  Game().UseItem();
  Game().SelectOption(false);
  const auto first = Game().CurrentLevel();
  Game().TryAgain();
  EXPECT_NE(Game().CurrentLevel(), first);
  EXPECT_EQ(Game().CurrentQuestionIndex(), 0);
  EXPECT_TRUE(Game().ItemUsed());
  EXPECT_FALSE(Game().OntTimePass());
}

TEST_F(GameTest, SkipAfterThreeFailuresPassesTheLevelWithoutRatingOrStreak) {
  User().WinningStreak().SetWinningStreakCount(1);  // a streak, which a skip must not touch
  // Three losses are what makes the skip available. The listener counts wins only, so the streak
  // set above stays at 1 throughout.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Start(0));
    Game().SelectOption(false);
  }
  EXPECT_TRUE(Player().IsShowSkip(GameMode::Normal));
  // Each loss handed the board a 0. They are removed so that an empty list shows the skip itself
  // adds nothing.
  leaderboardRatings.clear();
  Game().Skip();
  EXPECT_EQ(Progress().unlockLevel, 1);
  EXPECT_EQ(Progress().unlockLevelFailCount, 0);
  EXPECT_EQ(views.back().type, ViewType::Win);
  // This 0 comes from the losses; the skip has neither raised nor removed it.
  EXPECT_EQ(BestRating(0), 0);
  EXPECT_TRUE(leaderboardRatings.empty());
  EXPECT_EQ(User().WinningStreak().WinningStreakCount(), 1);
  // A second skip must not pass the next level too.
  Game().Skip();
  EXPECT_EQ(Progress().unlockLevel, 1);
}

TEST_F(GameTest, SkippingTheLastLevelOpensTheAllCompleteView) {
  auto& progress = Player().GetLevelData(GameMode::Normal);
  // 39 is the last index of 40 levels. Passing it takes unlockLevel to 40, the level count, which
  // stands for everything passed, while currentLevel must remain a playable index and stays at 39.
  progress.unlockLevel = 39;
  progress.currentLevel = 39;
  ASSERT_TRUE(Start(39));
  Game().SelectOption(true);
  Game().SelectOption(false);
  Game().Skip();
  EXPECT_EQ(views.back().type, ViewType::AllComplete);
  EXPECT_EQ(progress.unlockLevel, 40);
  EXPECT_TRUE(Player().IsAllLevelComplete(GameMode::Normal));
  EXPECT_EQ(progress.currentLevel, 39);
}

TEST_F(GameTest, WinningTheLastLevelCompletesTheCollection) {
  auto& progress = Player().GetLevelData(GameMode::Normal);
  progress.unlockLevel = 39;
  progress.currentLevel = 39;
  ASSERT_TRUE(Start(39));
  // The same end state as after a skip of the last level, reached here by a regular win.
  for (int i = 0; i < 3; ++i) Game().SelectOption(true);
  EXPECT_EQ(progress.unlockLevel, 40);
  EXPECT_EQ(progress.currentLevel, 39);
  EXPECT_EQ(Game().CurrentLevelIndex(), 39);
}

TEST_F(GameTest, FailuresOfAReplayedLevelDoNotLeadToTheSkipOffer) {
  auto& progress = Player().GetLevelData(GameMode::Normal);
  // Level 2 lies below the unlock level 5, so it counts as a replay. Four losses are one more than
  // a new level needs for the skip offer.
  progress.unlockLevel = 5;
  progress.currentLevel = 2;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Start(2));
    EXPECT_FALSE(Game().IsNewLevel());
    Game().SelectOption(false);
  }
  EXPECT_EQ(progress.unlockLevelFailCount, 0);
  EXPECT_FALSE(Player().IsShowSkip(GameMode::Normal));
  // A replay is rated and stored but not handed to the board, and no rating is shown for it.
  EXPECT_EQ(BestRating(2), 0);
  EXPECT_TRUE(leaderboardRatings.empty());
  Lorvane::Strategy::Rating::RatingScore shown;
  EXPECT_FALSE(Game().TryGetRatingScore(shown));
}

TEST_F(GameTest, AMissingLevelIsLoggedAndNeitherChangesTheRunNorOpensTheView) {
  // Starts a run with one answer given, so the checks below can tell an untouched run from a
  // restarted one.
  ASSERT_TRUE(Start(0));
  Game().SelectOption(true);
  const auto copy = Game().CurrentLevel();
  views.clear();
  // 40 is one past the last English level; the Thai call after it fails because that language has
  // no levels at all.
  EXPECT_FALSE(Game().StartGame(GameMode::Normal, 40, 0, false, true));
  language = Language::Thai;
  EXPECT_FALSE(Game().StartGame(GameMode::Normal, 0, 0, false, true));
  EXPECT_TRUE(Logged("Level missing."));
  EXPECT_TRUE(views.empty());
  EXPECT_EQ(Game().CurrentLevel(), copy);
  EXPECT_EQ(Game().CurrentQuestionIndex(), 1);
}

TEST_F(GameTest, RatingIsShownOnlyForNormalLevelsRatedInThisRun) {
  ASSERT_TRUE(Start(0));
  for (int i = 0; i < 3; ++i) Game().SelectOption(true);
  Lorvane::Strategy::Rating::RatingScore shown;
  ASSERT_TRUE(Game().TryGetRatingScore(shown));
  // A riddles level holds one question, so a single right answer wins it. It has the same index,
  // 0, as the rated normal level, whose score of 36 must neither be shown nor overwritten.
  ASSERT_TRUE(Game().StartGame(GameMode::Riddles, 0, 0, false, true));
  Game().SelectOption(true);
  EXPECT_FALSE(Game().TryGetRatingScore(shown));
  EXPECT_EQ(BestRating(0), 36);
}

TEST_F(GameTest, ModeConstantsAndWinStyles) {
  struct Case {
    GameMode mode;
    int time, anim, questions;
    std::string style;
  };
  // Only the normal mode's style comes from this link, so its row proves the link is asked.
  Lorvane::Game::GameplayLinks::Current().leaderboardWinViewStyle = [] { return std::string("Leaderboard"); };
  const Case cases[] = {{GameMode::Normal, 25, 5, 3, "Leaderboard"},
                        {GameMode::Riddles, 50, 10, 1, "Riddles"},
                        {GameMode::Math, 25, 5, 3, "Riddles"},
                        {GameMode::DailyChallenge, 25, 5, 3, "DailyChallenge"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Only these two modes have levels loaded here; the other rows check the question count and
    // the style.
    if (c.mode == GameMode::Normal || c.mode == GameMode::Riddles) {
      ASSERT_TRUE(Game().StartGame(c.mode, 0, 0, false, true));
      EXPECT_EQ(Game().GetGameTime(), c.time);
      EXPECT_EQ(Game().GetAnimTime(), c.anim);
    }
    EXPECT_EQ(Lorvane::Game::GameManager::GetModeQuestionCount(c.mode), c.questions);
    EXPECT_EQ(Lorvane::Game::GameManager::GetWinViewStyle(c.mode), c.style);
  }
}

TEST_F(GameTest, UnfinishedTutorialPutsTheAnswerFirstAndKeepsTheCollectionUntouched) {
  questionGuideComplete = false;
  // With four options, a uniform shuffle would put the answer first five times running about once
  // in 1024 tries, so five rounds make a lucky pass unlikely.
  for (int round = 0; round < 5; ++round) {
    ASSERT_TRUE(Start(0));
    EXPECT_TRUE(Current().Options().front()->IsAnswer());
  }
  // Looks at the stored level, not the running copy: the answer and W1 must still be in the order
  // in which the fixture added them.
  const auto& original = dynamic_cast<const CommonQuestion&>(*levels[{Language::English, GameMode::Normal}][0].Questions()[0]);
  EXPECT_TRUE(original.Options().front()->IsAnswer());
  EXPECT_EQ(original.Options()[1]->Items().front(), "W1");

  questionGuideComplete = true;
  bool answerMoved = false;
  // Stops at the first round that moves the answer. A uniform shuffle would leave it first in all
  // 20 rounds with odds of about one in 10^12.
  for (int round = 0; round < 20 && !answerMoved; ++round) {
    ASSERT_TRUE(Start(0));
    answerMoved = !Current().Options().front()->IsAnswer();
  }
  EXPECT_TRUE(answerMoved);
}

TEST_F(GameTest, RiddlesTutorialKeepsTheFirstRiddleInFileOrder) {
  riddlesGuideComplete = false;
  ASSERT_TRUE(Game().StartGame(GameMode::Riddles, 0, 0, false, true));
  const auto& first = dynamic_cast<const RiddlesQuestion&>(*Game().CurrentLevel()->Questions()[0]);
  // The letters exactly as the fixture set them, so nothing was shuffled.
  EXPECT_EQ(first.Key(), "CATBDEFGH");
  std::string hint;
  // Set after the riddle has started, so hint receives only the words of the normal level: the
  // answer of its first question, then that of the next.
  Lorvane::Game::GameplayLinks::Current().setHintWord = [&](const std::string& w, GameMode) { hint = w; };
  ASSERT_TRUE(Start(3));
  EXPECT_EQ(hint, "A3.0");
  Game().SelectOption(true);
  EXPECT_EQ(hint, "A3.1");
  const auto answers = Game().GetLevelAnswers();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[2], (Lorvane::Game::GameManager::LevelAnswer{"Q3.2", {"A3.2"}}));
}

// Plays ten questions with misses allowed. The run must reach its end as a win and keep its counts
// in the session, without touching normal progress or the streak.
TEST_F(GameTest, DailyChallengeCountsMissesWhenNotEveryAnswerMustBeRight) {
  Lorvane::Core::Level ten;
  for (int i = 0; i < 10; ++i)
    ten.Questions().push_back(levels[{Language::English, GameMode::Normal}][static_cast<std::size_t>(i)].Questions()[0]);
  FakeChallenge challenge(ten);
  challenge.needAllCorrect = false;
  // The link gets the address of a local object, so challenge has to outlive the game calls that
  // use it.
  Lorvane::Game::GameplayLinks::Current().dailyChallenge = &challenge;
  ASSERT_TRUE(Game().StartDailyChallenge(false));
  EXPECT_TRUE(Game().IsNewLevel());
  // Misses at 0, 3 and 6 give three wrong and six right answers. The timeout on the tenth question
  // adds the fourth miss.
  for (int i = 0; i < 9; ++i) Game().SelectOption(i % 3 != 0);
  EXPECT_EQ(challenge.currentQuestion, 9);
  Game().TimeChangedHandler(17);
  EXPECT_EQ(challenge.time, 17);
  Game().Timeout();  // exactly a wrong answer here
  EXPECT_EQ(log.back(), "end:1");
  EXPECT_EQ(Game().WrongCount(), 4);
  EXPECT_EQ(challenge.correctCount, 6);
  EXPECT_EQ(challenge.fails, 0);
  EXPECT_EQ(Player().GetLevelData(GameMode::Normal).unlockLevel, 0);
  EXPECT_EQ(User().WinningStreak().WinningStreakCount(), 0);
}

TEST_F(GameTest, DailyChallengeThatNeedsAllRightEndsOnTheFirstMissAndRecovers) {
  Lorvane::Core::Level ten;
  for (int i = 0; i < 10; ++i)
    ten.Questions().push_back(levels[{Language::English, GameMode::Normal}][static_cast<std::size_t>(i)].Questions()[1]);
  FakeChallenge challenge(ten);
  EXPECT_FALSE(Game().StartDailyChallenge(false));  // no challenge feature yet
  Lorvane::Game::GameplayLinks::Current().dailyChallenge = &challenge;
  ASSERT_TRUE(Game().StartDailyChallenge(false));
  // Two right answers and a miss leave the session at question 2 with 2 correct, which is where
  // the recovery has to resume.
  Game().SelectOption(true);
  Game().SelectOption(true);
  Game().SelectOption(false);
  EXPECT_EQ(log.back(), "end:0");
  EXPECT_EQ(challenge.fails, 1);
  Game().Recovery();
  EXPECT_EQ(challenge.recoveries, 1);
  EXPECT_EQ(Game().CurrentQuestionIndex(), 2);
  EXPECT_EQ(Game().CorrectCount(), 2);
  EXPECT_EQ(Game().WrongCount(), 0);
  EXPECT_EQ(BestRating(0), -1);  // the daily challenge is never rated
}
