#pragma once
// Reads the rows of Math level files.
#include "content/core/data_reader.h"

namespace Lorvane::Core::Math {

class MathDataReader : public DataReader {
 public:
  QuestionPtr ParseQuestion(Row& row) const override;
  std::size_t RequiredCells() const override { return 8; }
  const char* Kind() const override { return "Math"; }
};

}  // namespace Lorvane::Core::Math
