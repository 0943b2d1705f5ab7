#pragma once
// The daily challenge as the game manager plays it: the gameplay layer's view
// of the running challenge, kept over the daily challenge manager's record.
#include "gameplay/i_daily_challenge_session.h"

namespace Lorvane::Strategy::DailyChallenge {

class DailyChallengeManager;

class DailyChallengeSession : public Lorvane::Game::IDailyChallengeSession {
 public:
  explicit DailyChallengeSession(DailyChallengeManager& manager) : manager(manager) {}

  bool GetTodayChallenge(bool recovery, Core::Level& level, int& currentQuestion, int& correctCount) override;
  void SetCorrectCount(int correctCount) override;
  void SetTime(int seconds) override;
  void SetCurrentQuestion(int index) override;
  void ChallengeFail() override;
  bool IsNeedAllCorrect() const override;

 private:
  DailyChallengeManager& manager;
};

}  // namespace Lorvane::Strategy::DailyChallenge
