#pragma once
// Reads a level data file: decipher, the comma-separated dialect of the
// game's files, rows grouped into levels by their level number and levels
// into chapters. One derived reader per question kind builds the questions.
// Every failure throws DataError (with the line of the row at fault) and no
// partial collection is returned.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/core/collection.h"
#include "content/core/option.h"
#include "content/core/question.h"

namespace Lorvane::Core {

class DataReader {
 public:
  using Row = std::vector<std::string>;

  virtual ~DataReader() = default;

  // Deciphers with SafetyUtils::SecretKey() and parses; deciphered bytes
  // that are not UTF-8 count as damaged data.
  Collection Parse(std::span<const std::uint8_t> bytes, int chapterLevelCount) const;
  // The first row is the header and is skipped unread.
  Collection Parse(std::string_view text, int chapterLevelCount) const;

  // The rows of the dialect: blank lines give nothing, quoted cells may hold
  // commas, line ends, "" and \" (a quote) and \n (a line feed).
  static std::vector<Row> ParseCSV(std::string_view text);

  // Builds one question from a data row; may move the cells it uses out of
  // `row`. Throws DataError when the row does not fit the kind.
  virtual QuestionPtr ParseQuestion(Row& row) const = 0;

  // Cells a row of this kind must have.
  virtual std::size_t RequiredCells() const = 0;
  // The kind of row, for messages ("Normal", "Riddles", ...).
  virtual const char* Kind() const = 0;

 protected:
  // Throws unless the row has at least RequiredCells() cells.
  void RequireCells(const Row& row) const;
  // A decimal integer; surrounding white space and a sign are allowed.
  static int ParseInteger(std::string_view cell, const char* what);
  // "True" or "False" in any letter case, surrounding white space allowed.
  static bool ParseBoolean(std::string_view cell, const char* what);
  // Sets an option from a cell: its items are the cell split at "|".
  static void FillOption(Option& option, std::string& cell, bool isAnswer);

  // A multiple-choice question of kind Q with its four options read from
  // the cells from `firstOption` on, the answer first. The four options
  // share one allocation (a file holds thousands of them); each stays valid
  // for as long as anything holds it. The question is a separate object:
  // were it in the same block, its own option pointers would keep it alive.
  template <class Q>
  static std::shared_ptr<Q> NewMultipleChoice(Row& row, std::size_t firstOption) {
    auto question = std::make_shared<Q>();
    auto block = std::make_shared<std::array<Option, 4>>();
    auto& options = question->Options();
    options.reserve(4);
    for (std::size_t i = 0; i < 4; ++i) {
      FillOption((*block)[i], row[firstOption + i], i == 0);
      options.push_back(OptionPtr(block, &(*block)[i]));
    }
    return question;
  }
};

}  // namespace Lorvane::Core
