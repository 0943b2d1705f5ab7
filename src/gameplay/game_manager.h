#pragma once
// Runs one level at a time: picks it, plays a shuffled working copy, counts
// right and wrong answers, decides after each answer or time-out whether the
// level goes on, is won or is lost, and records progress, rating and board
// results. It draws nothing; the game screen calls it and listens to it.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/core/level.h"
#include "frame/event_list.h"
#include "frame/shared_types.h"

namespace Lorvane::Strategy::Rating {
class RatingScore;
}

namespace Lorvane::Game {

class GameManager {
 public:
  using Language = GameFramework::Localization::Language;
  // Finds a level of the loaded collections; `level` is null when false.
  using LevelSource = std::function<bool(Language, GameMode, int levelIndex, const Core::Level*& level)>;
  using LevelAnswer = std::pair<std::string, std::vector<std::string>>;

  GameManager();
  ~GameManager();
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  // Subscribes the loss bookkeeping first on OnGameStop.
  void Initialize();
  // Unset: the registry's level collections.
  void SetLevelSource(LevelSource source) { levelSource = std::move(source); }

  // ---- state ----
  GameMode CurrentGameMode() const { return currentGameMode; }
  int CurrentLevelIndex() const { return currentLevelIndex; }
  int CurrentQuestionIndex() const { return currentQuestionIndex; }
  // The working copy; null before the first start.
  const std::shared_ptr<Core::Level>& CurrentLevel() const { return currentLevel; }
  bool IsNewLevel() const { return isNewLevel; }
  int CorrectCount() const { return correctCount; }
  int WrongCount() const { return wrongCount; }
  bool ItemUsed() const { return itemUsed; }
  bool OntTimePass() const { return ontTimePass; }
  int TotalTime() const { return totalTime; }
  // What a game area keeps to restore its question after a recovery.
  std::any& RecoveryData() { return recoveryData; }
  void SetRecoveryData(std::any data) { recoveryData = std::move(data); }
  // True between a start and the end of that run (won, lost or skipped).
  bool IsPlaying() const { return runState == RunState::Playing; }

  // ---- events ----
  GameFramework::Event<bool>& OnQuestionStop() { return onQuestionStop; }
  GameFramework::Event<bool>& OnNextQuestion() { return onNextQuestion; }
  GameFramework::Event<bool>& OnGameStop() { return onGameStop; }
  GameFramework::Event<>& OnTimeout() { return onTimeout; }
  GameFramework::Event<>& OnClickAddTime() { return onClickAddTime; }
  GameFramework::Event<>& OnClickHint() { return onClickHint; }
  GameFramework::Event<>& OnClickHintAnswer() { return onClickHintAnswer; }
  GameFramework::Event<>& OnClickRiddlesLetterItem() { return onClickRiddlesLetterItem; }
  GameFramework::Event<>& OnTestHint() { return onTestHint; }

  // ---- operations ----
  // False (and no view change) when the level does not exist or, for a
  // recovery, when nothing was played yet.
  bool StartGame(GameMode mode, int levelIndex, int questionIndex, bool recovery, bool first);
  // False (and no view change) when no daily challenge is available.
  bool StartDailyChallenge(bool recovery);
  // An answer; ignored unless a run is in progress.
  void SelectOption(bool isAnswer);
  void Timeout();
  // Passes the rest of a lost level; ignored unless the run was lost.
  void Skip();
  void TryAgain();
  void Recovery();
  std::vector<LevelAnswer> GetLevelAnswers() const;
  void UseItem() { itemUsed = true; }
  void AddTotalTime() { ++totalTime; }
  void TimeChangedHandler(int time);
  void AddTimeClick() { onClickAddTime(); }
  void HintClick() { onClickHint(); }
  void HintAnswerClick() { onClickHintAnswer(); }
  void ClickRiddlesLetterItem() { onClickRiddlesLetterItem(); }
  void TestHint() { onTestHint(); }

  int GetGameTime() const;
  int GetAnimTime() const;
  static int GetModeQuestionCount(GameMode mode);
  // "DailyChallenge", "Riddles" for the other non-Normal modes, the board's style for Normal.
  static std::string GetWinViewStyle(GameMode mode);

  // The score the end screens show: only for a new Normal level and only when
  // this run computed one (never a score left over from an earlier level).
  bool TryGetRatingScore(Strategy::Rating::RatingScore& score) const;

 private:
  enum class RunState { None, Playing, Won, Lost };

  void GameStopHandler(bool win);
  std::shared_ptr<Core::Level> RandomLevelOptions(const Core::Level& level) const;
  std::shared_ptr<Core::Level> RandomLevelLetters(const Core::Level& level, int levelIndex) const;
  void UpdateNotificationHintWord() const;
  // Computes and stores the rating of a Normal level; hands it to the board
  // when `toLeaderboard` and the level is new.
  void RateLevel(bool levelCompleted, bool toLeaderboard);
  void AnswerPassed(bool isAnswer);
  bool TryGetLevel(Language language, GameMode mode, int levelIndex, const Core::Level*& level) const;

  GameMode currentGameMode = GameMode::Normal;
  int currentLevelIndex = 0;
  int currentQuestionIndex = 0;
  std::shared_ptr<Core::Level> currentLevel;
  bool isNewLevel = false;
  int correctCount = 0;
  int wrongCount = 0;
  bool itemUsed = false;
  bool ontTimePass = false;
  int totalTime = 0;
  std::any recoveryData;
  RunState runState = RunState::None;
  bool ratedThisRun = false;

  LevelSource levelSource;

  GameFramework::Event<bool> onQuestionStop, onNextQuestion, onGameStop;
  GameFramework::Event<> onTimeout, onClickAddTime, onClickHint, onClickHintAnswer, onClickRiddlesLetterItem,
      onTestHint;
};

}  // namespace Lorvane::Game
