/*
 * Adapts the daily challenge manager to the gameplay layer's session interface. The setters and
 * IsNeedAllCorrect forward straight to it; GetTodayChallenge also hands over the level and fits
 * the stored progress to it.
 */
#include "progression/daily_challenge/daily_challenge_session.h"

#include "progression/daily_challenge/daily_challenge_manager.h"

namespace Lorvane::Strategy::DailyChallenge {

bool DailyChallengeSession::GetTodayChallenge(bool recovery, Core::Level& level, int& currentQuestion,
                                              int& correctCount) {
  auto [info, today] = manager.GetTodayChallenge(recovery);
  // An empty level returns before any output is written, and keeps last from becoming -1 below.
  if (today.Questions().empty()) return false;
  level = std::move(today);
  const int last = static_cast<int>(level.Questions().size()) - 1;
  // A question left out of the level (no longer in the collection) must not
  // push the position past the end.
  currentQuestion = info.currentQuestion < 0 ? 0 : (info.currentQuestion > last ? last : info.currentQuestion);
  // The cap is the position already clamped above, so the order matters: with 5 questions, a
  // stored position 7 and count 6 become 4 and 4.
  correctCount = info.correctCount < 0 ? 0 : (info.correctCount > currentQuestion ? currentQuestion : info.correctCount);
  return true;
}

void DailyChallengeSession::SetCorrectCount(int correctCount) { manager.SetCorrectCount(correctCount); }

void DailyChallengeSession::SetTime(int seconds) { manager.SetTime(static_cast<float>(seconds)); }

void DailyChallengeSession::SetCurrentQuestion(int index) { manager.SetCurrentQuestion(index); }

void DailyChallengeSession::ChallengeFail() { manager.ChallengeFail(); }

bool DailyChallengeSession::IsNeedAllCorrect() const { return manager.Variant().IsNeedAllCorrect(); }

}  // namespace Lorvane::Strategy::DailyChallenge
