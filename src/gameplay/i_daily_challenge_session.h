#pragma once
// The running daily challenge as the game manager plays it. The daily
// challenge feature implements it over its record and sets it on the
// gameplay links; without one the challenge cannot be started.
#include "content/core/level.h"

namespace Lorvane::Game {

class IDailyChallengeSession {
 public:
  virtual ~IDailyChallengeSession() = default;

  // Today's ten questions and where the run stands. False when there is no
  // challenge to play (nothing loaded for the language).
  virtual bool GetTodayChallenge(bool recovery, Core::Level& level, int& currentQuestion, int& correctCount) = 0;
  // The run's right answers so far.
  virtual void SetCorrectCount(int correctCount) = 0;
  // Seconds left on the question timer.
  virtual void SetTime(int seconds) = 0;
  // The run moved on to question `index`.
  virtual void SetCurrentQuestion(int index) = 0;
  // The run was lost.
  virtual void ChallengeFail() = 0;
  // A wrong answer ends the run; otherwise misses are only counted.
  virtual bool IsNeedAllCorrect() const = 0;
};

}  // namespace Lorvane::Game
