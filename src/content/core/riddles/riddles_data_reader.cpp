/*
 * Builds a riddle from cells 1 to 3 of a row by moving them out, so their text should not be read
 * from the row afterwards.
 */
#include "content/core/riddles/riddles_data_reader.h"

#include "content/core/riddles/riddles_question.h"

namespace Lorvane::Core::Riddles {

// Level, Text, Answer, Key.
QuestionPtr RiddlesDataReader::ParseQuestion(Row& row) const {
  RequireCells(row);
  auto question = std::make_shared<RiddlesQuestion>();
  question->SetText(std::move(row[1]));
  question->SetAnswer(std::move(row[2]));
  question->SetKey(std::move(row[3]));
  return question;
}

}  // namespace Lorvane::Core::Riddles
