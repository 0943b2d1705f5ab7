/*
 * Turns a level file into a Collection in one forward pass. The byte overload deciphers, checks
 * the encoding and passes the text on to the text overload. That one draws rows from a CsvReader,
 * opens levels and chapters as level numbers change, and leaves each question to the derived
 * reader's ParseQuestion, which can use the protected helpers for cell counts, numbers and
 * options. The helpers throw DataError without a line; the text overload adds it.
 */
#include "content/core/data_reader.h"

#include <array>
#include <charconv>
#include <limits>

#include "content/core/csv_reader.h"
#include "content/core/data_error.h"
#include "content/core/safety_utils.h"
#include "content/core/text_encoding.h"
#include "content/core/utility.h"
#include "frame/const_value.h"

namespace Lorvane::Core {

namespace {

std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

std::string Quote(std::string_view cell) {
  constexpr std::size_t kMax = 40;
  std::string shown(cell.substr(0, kMax));
  if (cell.size() > kMax) shown += "...";
  return "\"" + shown + "\"";
}

}  // namespace

// Keeps the header row, unlike Parse. The moved-from row can be reused because Next clears it
// first.
std::vector<DataReader::Row> DataReader::ParseCSV(std::string_view text) {
  std::vector<Row> rows;
  CsvReader scanner(text);
  Row row;
  int line = 0;
  while (scanner.Next(row, line)) rows.push_back(std::move(row));
  return rows;
}

Collection DataReader::Parse(std::span<const std::uint8_t> bytes, int chapterLevelCount) const {
  const auto plain = SafetyUtils::Decrypt(bytes, SafetyUtils::SecretKey());
  const std::string_view text(reinterpret_cast<const char*>(plain.data()), plain.size());
  // CBC only checks the padding of the last block: a damaged block in the
  // middle deciphers to noise. Packed files are always UTF-8, and noise
  // almost never is, so this is where tampering shows.
  if (!TextEncoding::IsValidUtf8(text))
    throw DataError("the data is damaged: the deciphered text is not UTF-8 (at byte " +
                    std::to_string(TextEncoding::ValidPrefix(text)) + ")");
  return Parse(text, chapterLevelCount);
}

Collection DataReader::Parse(std::string_view text, int chapterLevelCount) const {
  // A limit of zero would give each level its own chapter, and a negative one would become a huge
  // size in the reserve below.
  if (chapterLevelCount <= 0) throw DataError("a chapter must hold at least one level");
  Collection collection;
  auto& chapters = collection.Chapters();
  CsvReader scanner(text);
  Row row;
  int line = 0;
  if (!scanner.Next(row, line)) return collection;  // no header, no data
  int counter = 0;
  while (scanner.Next(row, line)) {
    try {
      const int number = ParseInteger(row[0], "level number");
      // Level numbers 1, 1, 2 give two levels: 1 differs from counter 0 and opens the first, the
      // next 1 equals the counter and joins it, 2 opens the second. The number itself is not
      // stored.
      if (number != counter) {
        // Any number other than the counter opens exactly one new level.
        if (chapters.empty() || static_cast<int>(chapters.back().Levels().size()) >= chapterLevelCount)
          chapters.emplace_back().Levels().reserve(static_cast<std::size_t>(chapterLevelCount));
        auto& level = chapters.back().Levels().emplace_back();
        level.Questions().reserve(static_cast<std::size_t>(ConstValue::levelQuestionCount));
        ++counter;
      }
      if (chapters.empty()) throw DataError("level number 0 before any level leaves no level to hold the row");
      chapters.back().Levels().back().Questions().push_back(ParseQuestion(row));
    } catch (const DataError& e) {
      // An error that already has a line passes unchanged. Otherwise the line where the row starts
      // is added, using Message() so that no prefix appears twice.
      if (e.Line() > 0) throw;
      throw DataError(e.Message(), line);
    }
  }
  return collection;
}

// Has to run before a reader indexes its cells, since row[i] is unchecked. Extra cells are
// accepted.
void DataReader::RequireCells(const Row& row) const {
  if (row.size() < RequiredCells())
    throw DataError(std::string("a ") + Kind() + " row needs " + std::to_string(RequiredCells()) +
                    " cells, this one has " + std::to_string(row.size()));
}

int DataReader::ParseInteger(std::string_view cell, const char* what) {
  std::string_view s = Trim(cell);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  long long value = 0;
  const bool digitsOnly = !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
  if (digitsOnly) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Too many digits for long long become its maximum, which the int range check below rejects
    // with either sign. The wider type also lets -2147483648 through, whose digits alone exceed
    // int.
    if (ec != std::errc() || end != s.data() + s.size()) value = std::numeric_limits<long long>::max();
    if (negative) value = -value;
  }
  if (!digitsOnly || value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
    throw DataError(std::string(what) + " " + Quote(cell) + " is not an integer");
  return static_cast<int>(value);
}

bool DataReader::ParseBoolean(std::string_view cell, const char* what) {
  const std::string_view s = Trim(cell);
  auto equals = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      char c = a[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != b[i]) return false;
    }
    return true;
  };
  if (equals(s, "true")) return true;
  if (equals(s, "false")) return false;
  throw DataError(std::string(what) + " " + Quote(cell) + " is neither True nor False");
}

// May move the text out of `cell`, so the caller must not read it afterwards. An empty cell goes
// through Split.
void DataReader::FillOption(Option& option, std::string& cell, bool isAnswer) {
  option.SetIsAnswer(isAnswer);
  auto& items = option.Items();
  // Most cells hold one item and no bar: the cell itself becomes the item.
  if (!cell.empty() && cell.find(Utility::dataSeparator) == std::string::npos) {
    items.clear();
    items.push_back(std::move(cell));
  } else {
    items = Utility::Split(cell);
  }
}

}  // namespace Lorvane::Core
