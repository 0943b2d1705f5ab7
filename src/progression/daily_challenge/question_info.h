#pragma once
// One question of a language's Normal collection as the daily challenge sees
// it: its running index over every chapter, level and question, its curated
// kind, and whether the language's curated list names it.
#include "content/core/question.h"
#include "progression/daily_challenge/question_type.h"

namespace Lorvane::Strategy::DailyChallenge {

class QuestionInfo {
 public:
  QuestionInfo() = default;
  QuestionInfo(int index, Core::QuestionPtr question, bool isChallenge)
      : index(index), type(GetQuestionType(question.get())), question(std::move(question)), isChallenge(isChallenge) {}

  int Index() const { return index; }
  QuestionType Type() const { return type; }
  const Core::QuestionPtr& Question() const { return question; }
  bool IsChallenge() const { return isChallenge; }

  // None unless a multiple-choice question whose first tag is exactly one of
  // "Type1-1" ... "Type3-6".
  static QuestionType GetQuestionType(const Core::Question* question);

 private:
  int index = 0;
  QuestionType type = QuestionType::None;
  Core::QuestionPtr question;
  bool isChallenge = false;
};

}  // namespace Lorvane::Strategy::DailyChallenge
