/*
 * Sorts a question into its curated kind by looking its first tag up in a fixed table.
 */
#include "progression/daily_challenge/question_info.h"

#include <array>
#include <string_view>

#include "content/core/common_question.h"

namespace Lorvane::Strategy::DailyChallenge {

QuestionType QuestionInfo::GetQuestionType(const Core::Question* question) {
  const auto* common = dynamic_cast<const Core::CommonQuestion*>(question);
  // The cast yields null both for a null pointer and for another question class, so both end as
  // None here.
  if (!common || common->Tags().empty()) return QuestionType::None;
  static constexpr std::array<std::pair<std::string_view, QuestionType>, 9> kTags{{
      {"Type1-1", QuestionType::Type1_1}, {"Type2-1", QuestionType::Type2_1}, {"Type2-2", QuestionType::Type2_2},
      {"Type3-1", QuestionType::Type3_1}, {"Type3-2", QuestionType::Type3_2}, {"Type3-3", QuestionType::Type3_3},
      {"Type3-4", QuestionType::Type3_4}, {"Type3-5", QuestionType::Type3_5}, {"Type3-6", QuestionType::Type3_6},
  }};
  // Later tags are not looked at: a question tagged "x" and then "Type1-1" is None.
  const std::string& tag = common->Tags().front();
  for (const auto& [text, type] : kTags)
    if (tag == text) return type;
  return QuestionType::None;
}

}  // namespace Lorvane::Strategy::DailyChallenge
