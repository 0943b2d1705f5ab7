#pragma once
// Reads the comma-separated dialect of the level files one row at a time.
// Outside quotes: a comma ends a field, a line end ends a row (blank lines
// give nothing, an empty last field before a line end is dropped), a quote
// starts quoted mode anywhere in a field. Inside quotes: \" and "" give a
// quote, \n a line feed, any other quote closes the field (and swallows one
// comma right after it); commas and line ends are kept. Every character that
// matters is ASCII, so UTF-8 text passes through unchanged.
#include <string>
#include <string_view>
#include <vector>

namespace Lorvane::Core {

class CsvReader {
 public:
  using Row = std::vector<std::string>;

  explicit CsvReader(std::string_view text) : text_(text) {}

  // Fills `row` with the next non-empty row and `rowLine` with the 1-based
  // line it starts on; false at the end of the text.
  bool Next(Row& row, int& rowLine);

 private:
  void CountLineEnd(char c);

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool inQuotes_ = false;
  std::string field_;
};

}  // namespace Lorvane::Core
