#pragma once
// The curated kind of a question, read from its first tag. The draw of a
// daily challenge alternates pairs of Type1_1 questions with pairs of others.
namespace Lorvane::Strategy::DailyChallenge {

enum class QuestionType {
  None = 0, Type1_1 = 1, Type2_1 = 2, Type2_2 = 3, Type3_1 = 4, Type3_2 = 5, Type3_3 = 6, Type3_4 = 7, Type3_5 = 8,
  Type3_6 = 9
};

}  // namespace Lorvane::Strategy::DailyChallenge
