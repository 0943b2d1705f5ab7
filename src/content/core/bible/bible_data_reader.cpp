#include "content/core/bible/bible_data_reader.h"

#include "content/core/bible/bible_question.h"

namespace Lorvane::Core::Bible {

// Level, Image, Text, answer, three wrong options.
QuestionPtr BibleDataReader::ParseQuestion(Row& row) const {
  RequireCells(row);
  auto question = NewMultipleChoice<BibleQuestion>(row, 3);
  question->SetImage(std::move(row[1]));
  question->SetText(std::move(row[2]));
  return question;
}

}  // namespace Lorvane::Core::Bible
