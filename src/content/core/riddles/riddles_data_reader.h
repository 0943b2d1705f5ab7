#pragma once
// Reads the rows of Riddles level files.
#include "content/core/data_reader.h"

namespace Lorvane::Core::Riddles {

class RiddlesDataReader : public DataReader {
 public:
  QuestionPtr ParseQuestion(Row& row) const override;
  std::size_t RequiredCells() const override { return 4; }
  const char* Kind() const override { return "Riddles"; }
};

}  // namespace Lorvane::Core::Riddles
