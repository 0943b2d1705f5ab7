#pragma once
// Reads the rows of Normal level files.
#include "content/core/data_reader.h"

namespace Lorvane::Core::Spelling {

class SpellingDataReader : public DataReader {
 public:
  QuestionPtr ParseQuestion(Row& row) const override;
  std::size_t RequiredCells() const override { return 7; }
  const char* Kind() const override { return "Normal"; }
};

}  // namespace Lorvane::Core::Spelling
