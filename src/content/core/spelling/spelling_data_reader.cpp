#include "content/core/spelling/spelling_data_reader.h"

#include "content/core/spelling/spelling_question.h"
#include "content/core/utility.h"

namespace Lorvane::Core::Spelling {

// Level, Tip, Text, answer, three wrong options, optional tags.
QuestionPtr SpellingDataReader::ParseQuestion(Row& row) const {
  RequireCells(row);
  auto question = NewMultipleChoice<SpellingQuestion>(row, 3);
  question->SetTip(ParseBoolean(row[1], "tip"));
  question->SetText(std::move(row[2]));
  if (row.size() > 7) question->Tags() = Utility::Split(row[7]);
  return question;
}

}  // namespace Lorvane::Core::Spelling
