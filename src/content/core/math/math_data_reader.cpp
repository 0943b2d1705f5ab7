#include "content/core/math/math_data_reader.h"

#include "content/core/math/math_question.h"

namespace Lorvane::Core::Math {

// Level, Image, Difficulty, Text, answer, three wrong options.
QuestionPtr MathDataReader::ParseQuestion(Row& row) const {
  RequireCells(row);
  auto question = NewMultipleChoice<MathQuestion>(row, 4);
  question->SetImage(std::move(row[1]));
  question->SetDifficulty(ParseInteger(row[2], "difficulty"));
  question->SetText(std::move(row[3]));
  return question;
}

}  // namespace Lorvane::Core::Math
