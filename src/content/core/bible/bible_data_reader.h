#pragma once
// Reads the rows of Bible level files.
#include "content/core/data_reader.h"

namespace Lorvane::Core::Bible {

class BibleDataReader : public DataReader {
 public:
  QuestionPtr ParseQuestion(Row& row) const override;
  std::size_t RequiredCells() const override { return 7; }
  const char* Kind() const override { return "Bible"; }
};

}  // namespace Lorvane::Core::Bible
