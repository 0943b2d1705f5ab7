/*
 * Checks the path from level text to a Collection of chapters, levels and questions, and from
 * enciphered bytes to the same result. Small helpers build CSV text and boil a collection down to
 * plain sizes and strings, so a test can compare a whole structure in one line. Bad input has to
 * end in a DataError that carries the line at fault. The last test swaps the process-wide secret
 * key and must put it back for whatever runs after it.
 */
#include <gtest/gtest.h>

#include "content/core/bible/bible_data_reader.h"
#include "content/core/bible/bible_question.h"
#include "content/core/data_error.h"
#include "content/core/math/math_data_reader.h"
#include "content/core/math/math_question.h"
#include "content/core/riddles/riddles_data_reader.h"
#include "content/core/riddles/riddles_question.h"
#include "content/core/spelling/spelling_data_reader.h"
#include "content/core/spelling/spelling_question.h"
#include "content/utility.h"
#include "content_test_support.h"

using namespace Lorvane;
using namespace Lorvane::Core;

namespace {

constexpr const char* kHeader = "Level,Tip,Question,Answer,Wrong1,Wrong2,Wrong3\n";

// Builds one row per level number. The question text takes the length of the text so far, which
// grows with each row, so no two questions match: the header is 47 characters long, so Rows({1,
// 1}) gives Q47 and then Q67.
std::string Rows(const std::vector<int>& numbers) {
  std::string text = kHeader;
  for (int n : numbers) text += std::to_string(n) + ",False,Q" + std::to_string(text.size()) + ",a,b,c,d\n";
  return text;
}

std::vector<std::size_t> LevelSizes(const Collection& c) {
  std::vector<std::size_t> sizes;
  for (const auto& chapter : c.Chapters())
    for (const auto& level : chapter.Levels()) sizes.push_back(level.Questions().size());
  return sizes;
}

std::vector<std::size_t> ChapterSizes(const Collection& c) {
  std::vector<std::size_t> sizes;
  for (const auto& chapter : c.Chapters()) sizes.push_back(chapter.Levels().size());
  return sizes;
}

// Both at() and the reference cast throw on a missing or differently typed question, so a wrong
// shape fails the test instead of reading bad memory. The result refers into the collection, which
// has to outlive it.
const CommonQuestion& First(const Collection& c) {
  return dynamic_cast<const CommonQuestion&>(*c.Chapters().at(0).Levels().at(0).Questions().at(0));
}

std::vector<std::vector<std::string>> Items(const CommonQuestion& q) {
  std::vector<std::vector<std::string>> out;
  for (const auto& o : q.Options()) out.push_back(o->Items());
  return out;
}

// Parse can be called on a const reader, so one shared object serves several tests.
const Spelling::SpellingDataReader spelling;

TEST(DataReaderGroupingTest, HeaderOnlyGivesNoChapters) {
  EXPECT_TRUE(spelling.Parse(std::string_view(kHeader), 4).Chapters().empty());
  EXPECT_TRUE(spelling.Parse(std::string_view(""), 4).Chapters().empty());
}

TEST(DataReaderGroupingTest, RowsGroupIntoLevelsAndLevelsIntoChapters) {
  // The view points into a temporary string that is gone after this statement. The second argument
  // is the number of levels to a chapter.
  const auto twoLevels = spelling.Parse(std::string_view(Rows({1, 1, 1, 2, 2, 2})), 4);
  EXPECT_EQ(ChapterSizes(twoLevels), (std::vector<std::size_t>{2}));
  EXPECT_EQ(LevelSizes(twoLevels), (std::vector<std::size_t>{3, 3}));

  const auto nine = spelling.Parse(std::string_view(Rows({1, 2, 3, 4, 5, 6, 7, 8, 9})), 4);
  // Nine levels at four to a chapter fill two chapters and leave one level for a third.
  EXPECT_EQ(ChapterSizes(nine), (std::vector<std::size_t>{4, 4, 1}));

  // A number that differs from the counter opens exactly one level.
  const auto gap = spelling.Parse(std::string_view(Rows({1, 3, 3})), 4);
  // The first row brings the counter to 1. The first 3 differs and opens level two, and the second
  // 3 still differs from 2, so it opens level three instead of joining the row before it.
  EXPECT_EQ(LevelSizes(gap), (std::vector<std::size_t>{1, 1, 1}));
}

TEST(DataReaderColumnsTest, SpellingRow) {
  // The tip cell has spaces and capitals on purpose: it must still read as true. The cell after
  // the four options holds the tags, split at the bar like the options.
  const auto c = spelling.Parse(
      std::string_view(std::string(kHeader) + "1, TRUE ,The {0} and the {1}.,x|y,a|b,c|d,e|f,Tag1|Tag2\n"), 4);
  const auto& q = First(c);
  EXPECT_NE(dynamic_cast<const Spelling::SpellingQuestion*>(&q), nullptr);
  EXPECT_TRUE(q.Tip());
  EXPECT_EQ(q.Text(), "The {0} and the {1}.");
  EXPECT_EQ(Items(q), (std::vector<std::vector<std::string>>{{"x", "y"}, {"a", "b"}, {"c", "d"}, {"e", "f"}}));
  ASSERT_EQ(q.Options().size(), 4u);
  EXPECT_TRUE(q.Options()[0]->IsAnswer());
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(q.Options()[i]->IsAnswer());
  // Compares pointers, so FindAnswer has to return the very option held in the list, not an equal
  // copy.
  EXPECT_EQ(q.FindAnswer(), q.Options()[0]);
  EXPECT_EQ(q.Tags(), (std::vector<std::string>{"Tag1", "Tag2"}));
  // A spelling row has no difficulty or image column, so these are the values left when nothing is
  // read into them.
  EXPECT_EQ(q.Difficulty(), -1);
  EXPECT_EQ(q.Image(), "");
}

TEST(DataReaderColumnsTest, MathBibleAndRiddlesRows) {
  // Math rows carry an image and a difficulty before the question, so the options start at the
  // fifth cell of the first data row. The ninth cell must not turn into a fifth option.
  const auto math = Math::MathDataReader().Parse(std::string_view("h\n1,img.png,3,1+1?,2,3,4,5,extra\n"), 4);
  const auto& m = dynamic_cast<const Math::MathQuestion&>(First(math));
  EXPECT_EQ(m.Image(), "img.png");
  EXPECT_EQ(m.Difficulty(), 3);
  EXPECT_EQ(m.Text(), "1+1?");
  EXPECT_EQ(Items(m), (std::vector<std::vector<std::string>>{{"2"}, {"3"}, {"4"}, {"5"}}));

  const auto bible = Bible::BibleDataReader().Parse(std::string_view("h\n1,pic,Who?,A,B,C,D\n"), 4);
  const auto& b = dynamic_cast<const Bible::BibleQuestion&>(First(bible));
  EXPECT_EQ(b.Image(), "pic");
  EXPECT_EQ(b.Text(), "Who?");
  EXPECT_EQ(Items(b), (std::vector<std::vector<std::string>>{{"A"}, {"B"}, {"C"}, {"D"}}));

  const auto riddles = Riddles::RiddlesDataReader().Parse(std::string_view("h\n1,\"Riddle, with comma\",EGG,GEGX\n"), 4);
  const auto& r = dynamic_cast<const Riddles::RiddlesQuestion&>(*riddles.Chapters()[0].Levels()[0].Questions()[0]);
  EXPECT_EQ(r.Text(), "Riddle, with comma");
  EXPECT_EQ(r.Answer(), "EGG");
  EXPECT_EQ(r.Key(), "GEGX");
}

TEST(DataReaderColumnsTest, QuestionsAndOptionsAreFreedWithTheCollection) {
  std::weak_ptr<Question> question;
  std::weak_ptr<Option> option;
  {
    const auto c = spelling.Parse(std::string_view(Rows({1})), 4);
    // Weak pointers watch without owning. If a question and its options held each other by shared
    // pointers, these would not expire when the collection goes.
    question = c.Chapters()[0].Levels()[0].Questions()[0];
    option = First(c).Options()[2];
  }
  EXPECT_TRUE(question.expired());
  EXPECT_TRUE(option.expired());

  // An option outlives its question while something still holds it.
  OptionPtr kept;
  {
    const auto c = spelling.Parse(std::string_view(Rows({1})), 4);
    kept = First(c).Options()[1];
    question = c.Chapters()[0].Levels()[0].Questions()[0];
  }
  EXPECT_TRUE(question.expired());
  EXPECT_EQ(kept->Items(), (std::vector<std::string>{"b"}));
}

TEST(DataReaderColumnsTest, ModeChoosesTheReader) {
  EXPECT_NE(dynamic_cast<Riddles::RiddlesDataReader*>(Utility::CreateReader(GameMode::Riddles).get()), nullptr);
  EXPECT_NE(dynamic_cast<Math::MathDataReader*>(Utility::CreateReader(GameMode::Math).get()), nullptr);
  EXPECT_NE(dynamic_cast<Bible::BibleDataReader*>(Utility::CreateReader(GameMode::Bible).get()), nullptr);
  for (auto mode : {GameMode::Normal, GameMode::Trivia, GameMode::DailyChallenge})
    EXPECT_NE(dynamic_cast<Spelling::SpellingDataReader*>(Utility::CreateReader(mode).get()), nullptr);
}

struct FailureCase {
  const char* name;
  GameMode mode;
  std::string text;
  std::string message;  // part of the error
  // Counted from 1 with the header and blank lines included, so it matches what a text editor
  // shows.
  int line;
};

class DataReaderFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DataReaderFailureTest, FailsWholeWithTheLineAtFault) {
  const auto& c = GetParam();
  try {
    Utility::CreateReader(c.mode)->Parse(std::string_view(c.text), 4);
    FAIL() << c.name << ": no error";
  } catch (const DataError& e) {
    EXPECT_NE(e.Message().find(c.message), std::string::npos) << c.name << ": " << e.what();
    EXPECT_EQ(e.Line(), c.line) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataReaderFailureTest,
    ::testing::Values(
        FailureCase{"level number not an integer", GameMode::Normal, std::string(kHeader) + "1,False,Q,a,b,c,d\nx,False,Q,a,b,c,d\n",
                    "level number \"x\" is not an integer", 3},
        FailureCase{"level number overflows", GameMode::Normal, std::string(kHeader) + "99999999999,False,Q,a,b,c,d\n",
                    "is not an integer", 2},
        FailureCase{"tip neither True nor False", GameMode::Normal, std::string(kHeader) + "1,Yes,Q,a,b,c,d\n",
                    "tip \"Yes\" is neither True nor False", 2},
        FailureCase{"math difficulty not an integer", GameMode::Math, "h\n1,img,hard,Q,a,b,c,d\n",
                    "difficulty \"hard\" is not an integer", 2},
        FailureCase{"spelling row too short", GameMode::Normal, std::string(kHeader) + "\n1,False,Q,a,b,c\n",
                    "needs 7 cells, this one has 6", 3},
        FailureCase{"math row too short", GameMode::Math, "h\n1,img,1,Q,a,b,c\n", "needs 8 cells", 2},
        FailureCase{"riddles row too short", GameMode::Riddles, "h\n1,Text,EGG\n", "needs 4 cells", 2},
        FailureCase{"first row numbered 0", GameMode::Normal, std::string(kHeader) + "0,False,Q,a,b,c,d\n",
                    "level number 0", 2}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(DataReaderBytesTest, DecipheredFileReadsLikeItsText) {
  const std::string text = Rows({1, 1, 2});
  const auto c = Utility::Parse(ContentTest::Encipher(text), GameMode::Normal);
  EXPECT_EQ(LevelSizes(c), (std::vector<std::size_t>{2, 1}));
}

TEST(DataReaderBytesTest, DamagedFilesFailWithoutACollection) {
  const auto good = ContentTest::Encipher(Rows({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
  ASSERT_GT(good.size(), 64u);
  auto truncated = good;
  // Dropping 16 bytes leaves whole cipher blocks, so the length alone does not give the damage
  // away, while the cut of 5 bytes below breaks the block length.
  truncated.resize(good.size() - 16);
  auto cut = good;
  cut.resize(good.size() - 5);
  auto tampered = good;
  // In CBC a changed byte spoils its own block and one byte of the next. With more than 64 bytes
  // the middle is far enough from the end to leave the last block alone, so the error cannot come
  // from the padding.
  tampered[good.size() / 2] ^= 0x5A;  // a middle block: the padding still checks out
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"one byte", {0x42}},
      {"cut inside a block", cut},
      {"last block missing", truncated},
      {"tampered middle block", tampered},
  };
  for (const auto& [name, bytes] : cases)
    EXPECT_THROW(Utility::Parse(bytes, GameMode::Normal), DataError) << name;

  // The key is shared by the whole process. EXPECT_THROW lets the test go on after a failure, so
  // the line that restores the default is still reached.
  Core::SafetyUtils::SetSecretKey("AbCdEfGh");
  EXPECT_THROW(Utility::Parse(good, GameMode::Normal), DataError) << "wrong key";
  Core::SafetyUtils::SetSecretKey(std::string(Core::SafetyUtils::kDefaultSecretKey));
}

}  // namespace
