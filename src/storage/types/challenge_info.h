#pragma once
// The running daily challenge: today's questions and how far the player got.
#include <vector>

#include "frame/const_value.h"

namespace Lorvane::Strategy::DailyChallenge {

struct ChallengeInfo {
  std::vector<int> questions;  // collection indices in play order
  int currentQuestion = 0;     // index into questions
  int correctCount = 0;
  float time = static_cast<float>(ConstValue::gameTime);  // seconds left on the timer

  ChallengeInfo() = default;
  explicit ChallengeInfo(std::vector<int> q) : questions(std::move(q)) {}

  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("questions", s.questions);
    field("currentQuestion", s.currentQuestion);
    field("correctCount", s.correctCount);
    field("time", s.time);
  }
  bool operator==(const ChallengeInfo&) const = default;
};

}  // namespace Lorvane::Strategy::DailyChallenge
