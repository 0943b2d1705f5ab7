/*
 * StartGame or StartDailyChallenge fills currentLevel and moves runState to Playing, the only
 * state in which SelectOption and Timeout act. A right answer, or a wrong one the daily challenge
 * merely counts, goes on to AnswerPassed, which either advances currentQuestionIndex or wins the
 * run. Any other failure sets Lost and raises onGameStop(false), which reaches GameStopHandler
 * provided Initialize has been called. From Lost, Skip can still record the rest of the level as
 * passed. The player and rating managers are looked up on each use, and their bookkeeping is left
 * out when they are absent.
 */
#include "gameplay/game_manager.h"

#include <algorithm>

#include "content/core/common_question.h"
#include "content/core/riddles/riddles_question.h"
#include "content/core/utility.h"
#include "content/game/level_collection_manager.h"
#include "frame/const_value.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/player_manager.h"
#include "progression/rating/rating_manager.h"
#include "progression/strategy/strategy_manager.h"

namespace Lorvane::Game {

using Core::CommonQuestion;
using Core::Riddles::RiddlesQuestion;
using GameFramework::LogManager;
using UI::View::ViewType;

namespace {

Player::PlayerManager* PlayerOrNull() {
  auto* registry = SystemManager::Current();
  return registry && registry->playerManager ? registry->playerManager.get() : nullptr;
}

Strategy::Rating::RatingManager* RatingOrNull() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->Rating() : nullptr;
}

GameplayLinks& Links() { return GameplayLinks::Current(); }

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Initialize() {
  onGameStop.Add([this](bool win) { GameStopHandler(win); });
}

// An injected levelSource replaces the registry completely: when it fails there is no fallback to
// the loaded collections. Either way a reported success with a null pointer counts as failure, so
// callers may dereference level after true.
bool GameManager::TryGetLevel(Language language, GameMode mode, int levelIndex, const Core::Level*& level) const {
  level = nullptr;
  if (levelSource) return levelSource(language, mode, levelIndex, level) && level;
  auto* registry = SystemManager::Current();
  if (!registry || !registry->gameSystemManager) return false;
  return registry->gameSystemManager->Level().TryGetLevel(language, mode, levelIndex, level) && level;
}

bool GameManager::StartGame(GameMode mode, int levelIndex, int questionIndex, bool recovery, bool first) {
  auto* player = PlayerOrNull();
  const Language language = Links().CurrentLanguage();

  // Everything is checked before anything changes, so a level that cannot be
  // played leaves the previous run exactly as it was and no view opens.
  const Core::Level* level = nullptr;
  if (!recovery && !TryGetLevel(language, mode, levelIndex, level)) {
    LogManager::LogError("Level missing.");
    return false;
  }
  if (recovery && !currentLevel) {
    LogManager::LogError("Level missing.");
    return false;
  }

  currentGameMode = mode;
  int selected = 0;
  bool unlockLevel = false;
  if (player) {
    player->SetCurrentMode(mode);
    const auto& data = player->GetLevelData(mode);
    selected = data.currentLevel;
    // Level 7 with unlockLevel 7 is new; level 3 with unlockLevel 7 is a replay, which sends no
    // leaderboard rating and counts no failure.
    unlockLevel = data.currentLevel == data.unlockLevel;
  }
  currentLevelIndex = selected;
  isNewLevel = unlockLevel;
  // Outside the daily challenge one wrong answer ends the run, so being at question 4 means 4
  // right answers, for questions 0 to 3.
  correctCount = questionIndex;
  wrongCount = 0;
  // Retries and recoveries pass false here, so item use and elapsed time carry over into the
  // rating of the same level.
  if (first) {
    itemUsed = false;
    totalTime = 0;
  }
  ontTimePass = first;

  // A recovery keeps the existing copy with its option order, along with recoveryData and
  // ratedThisRun, so the player returns to the question as it was.
  if (!recovery) {
    recoveryData.reset();
    ratedThisRun = false;
    currentQuestionIndex = questionIndex;
    currentLevel = mode == GameMode::Riddles ? RandomLevelLetters(*level, currentLevelIndex) : RandomLevelOptions(*level);
    UpdateNotificationHintWord();
  }
  runState = RunState::Playing;
  Links().ChangeView(ViewType::Game);
  return true;
}

bool GameManager::StartDailyChallenge(bool recovery) {
  auto* session = Links().dailyChallenge;
  Core::Level level;
  int question = 0;
  int correct = 0;
  if (!session || !session->GetTodayChallenge(recovery, level, question, correct)) {
    LogManager::LogError("Daily challenge missing.");
    return false;
  }
  currentGameMode = GameMode::DailyChallenge;
  if (auto* player = PlayerOrNull()) player->SetCurrentMode(GameMode::DailyChallenge);
  currentLevelIndex = 0;
  isNewLevel = true;
  currentLevel = RandomLevelOptions(level);
  currentQuestionIndex = question;
  correctCount = correct;
  // With 5 questions behind and 3 of them right, 2 were wrong.
  wrongCount = question - correct;
  if (!recovery) ratedThisRun = false;
  runState = RunState::Playing;
  Links().ChangeView(ViewType::Game);
  return true;
}

std::shared_ptr<Core::Level> GameManager::RandomLevelOptions(const Core::Level& level) const {
  auto copy = std::make_shared<Core::Level>();
  for (const auto& question : level.Questions()) {
    const auto* common = dynamic_cast<const CommonQuestion*>(question.get());
    // Other question types share their pointer with the source level, so changing one through the
    // copy would change the source too.
    copy->Questions().push_back(common ? Core::Utility::NewRandomOptionQuestion(*common) : question);
  }
  if (!Links().IsQuestionGuideComplete() && !copy->Questions().empty()) {
    // The first lesson points at the first option, so the answer goes there;
    // the wrong options keep their shuffled order.
    if (auto* first = dynamic_cast<CommonQuestion*>(copy->Questions().front().get())) {
      // Options B, C, A, D with A right become A, B, C, D. A null option ranks with the wrong
      // ones, which keeps the ordering consistent.
      std::stable_sort(first->Options().begin(), first->Options().end(),
                       [](const Core::OptionPtr& a, const Core::OptionPtr& b) {
                         return (a && a->IsAnswer()) && !(b && b->IsAnswer());
                       });
    }
  }
  return copy;
}

std::shared_ptr<Core::Level> GameManager::RandomLevelLetters(const Core::Level& level, int levelIndex) const {
  auto copy = std::make_shared<Core::Level>();
  for (const auto& question : level.Questions()) {
    const auto* riddle = dynamic_cast<const RiddlesQuestion*>(question.get());
    copy->Questions().push_back(riddle ? Core::Utility::NewRandomLetterQuestion(*riddle) : question);
  }
  // The riddles lesson spells the first answer from letters in file order.
  if (levelIndex == 0 && !Links().IsRiddlesGuideComplete() && !copy->Questions().empty())
    copy->Questions().front() = level.Questions().front();
  return copy;
}

void GameManager::UpdateNotificationHintWord() const {
  if (!currentLevel) return;
  const auto& questions = currentLevel->Questions();
  if (currentQuestionIndex < 0 || currentQuestionIndex >= static_cast<int>(questions.size())) return;
  const auto* question = questions[static_cast<std::size_t>(currentQuestionIndex)].get();
  std::string word;
  if (const auto* riddle = dynamic_cast<const RiddlesQuestion*>(question)) {
    word = riddle->Answer();
  } else if (const auto* common = dynamic_cast<const CommonQuestion*>(question)) {
    if (auto answer = common->FindAnswer()) word = Core::Utility::Join(answer->Items());
  }
  GameplayLinks::Call(Links().setHintWord, word, currentGameMode);
}

// A loss comes through twice: first with toLeaderboard false from SelectOption or Timeout, then
// with true from GameStopHandler, so the board receives it once. A win comes once, from
// AnswerPassed.
void GameManager::RateLevel(bool levelCompleted, bool toLeaderboard) {
  if (currentGameMode != GameMode::Normal) return;
  auto* rating = RatingOrNull();
  if (!rating) return;
  const auto score =
      rating->CalculateRatingScore(levelCompleted, itemUsed, ontTimePass, static_cast<float>(totalTime));
  rating->SetRatingScore(Links().CurrentLanguage(), currentLevelIndex, score);
  ratedThisRun = true;
  if (toLeaderboard && isNewLevel)
    GameplayLinks::Call(Links().leaderboardAddRating, score.TotalScore(), static_cast<int>(score.RatingLevel()));
}

void GameManager::SelectOption(bool isAnswer) {
  // A second tap after the run ended must not pass the level again: with
  // the unlock level already moved on it would unlock one never played.
  if (runState != RunState::Playing || !currentLevel) return;
  // Fires before the counters change, so listeners still read the counts from before this answer.
  onQuestionStop(isAnswer);
  if (!isAnswer) {
    auto* session = Links().dailyChallenge;
    // A challenge that does not demand all answers right counts the mistake and moves on; every
    // other run is lost at the first one.
    const bool countOnly = currentGameMode == GameMode::DailyChallenge && session && !session->IsNeedAllCorrect();
    ++wrongCount;
    if (!countOnly) {
      RateLevel(false, false);
      // Set before the event, so a listener already sees the run as over and a nested SelectOption
      // is ignored.
      runState = RunState::Lost;
      onGameStop(false);
      return;
    }
  } else {
    ++correctCount;
  }
  AnswerPassed(isAnswer);
}

void GameManager::AnswerPassed(bool isAnswer) {
  auto* player = PlayerOrNull();
  auto* session = Links().dailyChallenge;
  if (currentGameMode == GameMode::DailyChallenge && session) session->SetCorrectCount(correctCount);

  const int last = static_cast<int>(currentLevel->Questions().size()) - 1;
  // With 10 questions last is 9, so passing index 9 wins. An empty level gives last = -1, and the
  // first answer wins it.
  if (currentQuestionIndex >= last) {
    if (player) player->UnlockNewLevel(currentGameMode, isNewLevel, false);
    runState = RunState::Won;
    onGameStop(true);
    // After the win was announced, so the streak part includes this win.
    RateLevel(true, true);
    return;
  }
  // Takes the index of the question just answered, so it must run before the increment.
  if (player) player->UnlockNewQuestion(currentGameMode, currentQuestionIndex, isNewLevel);
  ++currentQuestionIndex;
  if (currentGameMode == GameMode::DailyChallenge) {
    if (session) session->SetCurrentQuestion(currentQuestionIndex);
  } else {
    UpdateNotificationHintWord();
  }
  // The saved state belongs to the question just left and must not be restored onto the next one.
  recoveryData.reset();
  onNextQuestion(isAnswer);
}

// In the daily challenge a time-out is handled as a wrong answer, so it may cost just the one
// question, and onTimeout does not fire. Elsewhere the run is lost directly, without
// onQuestionStop and without raising wrongCount.
void GameManager::Timeout() {
  if (runState != RunState::Playing || !currentLevel) return;
  if (currentGameMode == GameMode::DailyChallenge) {
    SelectOption(false);
    return;
  }
  onTimeout();
  RateLevel(false, false);
  runState = RunState::Lost;
  onGameStop(false);
}

void GameManager::GameStopHandler(bool win) {
  if (win) return;
  if (currentGameMode == GameMode::DailyChallenge) {
    if (auto* session = Links().dailyChallenge) session->ChallengeFail();
  }
  RateLevel(false, true);
  // Only failures of the unlock level lead towards the skip offer; losing a
  // replayed level says nothing about the level the player is stuck on.
  if (isNewLevel)
    if (auto* player = PlayerOrNull()) player->LevelFailed(currentGameMode);
}

void GameManager::Skip() {
  if (runState != RunState::Lost || !currentLevel || currentGameMode == GameMode::DailyChallenge) return;
  // Leaving Lost first makes a second call return at the guard, so the progress is recorded once.
  // Neither onGameStop nor a rating follows.
  runState = RunState::Won;
  if (isNewLevel) GameplayLinks::Call(Links().logSkipLevel, currentLevelIndex, currentQuestionIndex);
  if (auto* player = PlayerOrNull()) {
    const int last = static_cast<int>(currentLevel->Questions().size()) - 1;
    // Lost at index 7 of 10 questions: 7 and 8 are recorded as passed questions, then 9 goes to
    // UnlockNewLevel.
    for (int q = currentQuestionIndex; q <= last; ++q) {
      if (q == last)
        player->UnlockNewLevel(currentGameMode, isNewLevel, false);
      else
        player->UnlockNewQuestion(currentGameMode, q, isNewLevel);
    }
  }
  // With 100 levels index 99 is the last one. A level count of 0 also ends in AllComplete.
  if (currentLevelIndex >= Links().GetLevelCount(currentGameMode) - 1)
    Links().ChangeView(ViewType::AllComplete);
  else
    Links().ChangeView(ViewType::Win, false, GetWinViewStyle(currentGameMode));
}

// Takes a newly shuffled copy and starts from question 0; in the daily challenge the session says
// where to start.
void GameManager::TryAgain() {
  if (currentGameMode == GameMode::DailyChallenge)
    StartDailyChallenge(false);
  else
    StartGame(currentGameMode, currentLevelIndex, 0, false, false);
}

void GameManager::Recovery() {
  if (currentGameMode == GameMode::DailyChallenge)
    StartDailyChallenge(true);
  else
    StartGame(currentGameMode, currentLevelIndex, currentQuestionIndex, true, false);
}

// An entry stands for an answer, not a question: a question with two right options gives two
// entries with the same text, and one with none gives no entry.
std::vector<GameManager::LevelAnswer> GameManager::GetLevelAnswers() const {
  std::vector<LevelAnswer> answers;
  if (!currentLevel) return answers;
  for (const auto& question : currentLevel->Questions()) {
    if (const auto* riddle = dynamic_cast<const RiddlesQuestion*>(question.get())) {
      answers.emplace_back(riddle->Text(), std::vector<std::string>{riddle->Answer()});
    } else if (const auto* common = dynamic_cast<const CommonQuestion*>(question.get())) {
      for (const auto& option : common->Options())
        if (option && option->IsAnswer()) answers.emplace_back(common->Text(), option->Items());
    }
  }
  return answers;
}

void GameManager::TimeChangedHandler(int time) {
  if (currentGameMode != GameMode::DailyChallenge) return;
  if (auto* session = Links().dailyChallenge) session->SetTime(time);
}

int GameManager::GetGameTime() const {
  return currentGameMode == GameMode::Riddles ? ConstValue::riddlesGameTime : ConstValue::gameTime;
}

int GameManager::GetAnimTime() const { return currentGameMode == GameMode::Riddles ? 10 : 5; }

int GameManager::GetModeQuestionCount(GameMode mode) {
  return mode == GameMode::Riddles ? ConstValue::riddlesLevelQuestionCount : ConstValue::levelQuestionCount;
}

std::string GameManager::GetWinViewStyle(GameMode mode) {
  if (mode == GameMode::DailyChallenge) return "DailyChallenge";
  if (mode != GameMode::Normal) return "Riddles";
  const auto& style = Links().leaderboardWinViewStyle;
  return style ? style() : std::string{};
}

bool GameManager::TryGetRatingScore(Strategy::Rating::RatingScore& score) const {
  score = {};
  if (currentGameMode != GameMode::Normal || !isNewLevel || !ratedThisRun) return false;
  auto* rating = RatingOrNull();
  if (!rating || !rating->LastRatingScore()) return false;
  score = *rating->LastRatingScore();
  return true;
}

}  // namespace Lorvane::Game
