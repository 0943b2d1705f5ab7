/*
 * Pins down how CSV text is cut into rows and cells. A table of small texts goes through
 * DataReader::ParseCSV and the result is compared whole, so a stray or lost cell fails its case. A
 * separate test pulls rows one by one from CsvReader, whose Next fills a row and its starting line
 * until the text is used up.
 */
#include <gtest/gtest.h>

#include "content/core/csv_reader.h"
#include "content/core/data_reader.h"

using Lorvane::Core::CsvReader;
using Lorvane::Core::DataReader;
using Rows = std::vector<std::vector<std::string>>;

namespace {

struct DialectCase {
  const char* name;
  std::string text;
  Rows rows;
};

class CsvDialectTest : public ::testing::TestWithParam<DialectCase> {};

TEST_P(CsvDialectTest, ReadsRowsAsTheGameDoes) {
  EXPECT_EQ(DataReader::ParseCSV(GetParam().text), GetParam().rows) << GetParam().name;
}

// The name inside each case goes into the failure message. Registered test names come from the
// index instead, because gtest accepts no spaces or commas there.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvDialectTest,
    ::testing::Values(
        DialectCase{"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        DialectCase{"trailing comma drops the empty last field", "a,b,\n", {{"a", "b"}}},
        DialectCase{"adjacent commas keep the empty middle field", "a,,b\n", {{"a", "", "b"}}},
        DialectCase{"blank lines, CR LF, CR alone, no final line end", "\n\r\n\na\r\nb\rc",
                    {{"a"}, {"b"}, {"c"}}},
        DialectCase{"a lone comma is one empty field", ",", {{""}}},
        DialectCase{"quoted comma", "\"x,y\",z", {{"x,y", "z"}}},
        DialectCase{"doubled quote inside quotes", "\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
        DialectCase{"backslash quote inside quotes", "\"a\\\"b\"", {{"a\"b"}}},
        DialectCase{"backslash n inside quotes is a line feed", "\"l1\\nl2\"", {{"l1\nl2"}}},
        DialectCase{"backslash n outside quotes stays two characters", "a\\nb", {{"a\\nb"}}},
        DialectCase{"other backslashes are kept", "\"x\\y\",p\\q", {{"x\\y", "p\\q"}}},
        DialectCase{"text after a closing quote starts a new field", "\"ab\"c", {{"ab", "c"}}},
        DialectCase{"a quote in mid-field opens quoted mode", "ab\"c,d\"", {{"abc,d"}}},
        DialectCase{"empty quoted field", "\"\",x", {{"", "x"}}},
        DialectCase{"closing quote swallows one comma only", "\"a\",,b", {{"a", "", "b"}}},
        DialectCase{"line ends inside quotes are kept", "\"multi\r\nline\",x\ny", {{"multi\r\nline", "x"}, {"y"}}},
        DialectCase{"an unterminated quote runs to the end", "a,\"open\nrest", {{"a", "open\nrest"}}},
        DialectCase{"UTF-8 passes through", "é,\"ß,ü\"\n", {{"é", "ß,ü"}}},
        DialectCase{"nothing at all", "", {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CsvReaderTest, ReportsTheLineEachRowStartsOn) {
  CsvReader reader("h\n\n1,\"two\nlines\"\r\n2,x\r3\n");
  CsvReader::Row row;
  std::vector<int> lines;
  int line = 0;
  while (reader.Next(row, line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<int>{1, 3, 5, 6}));
}

}  // namespace
