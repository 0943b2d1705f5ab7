/*
 * Covers the bar-separated cell format and the shuffled copies of questions. Split and Join are
 * checked against fixed cases and then against each other. The copy tests seed the shared random
 * generator first, so a run is repeatable, then compare sorted contents to show that shuffling
 * neither loses nor adds anything. A separate flag, gathered over many rounds, shows that the
 * order does change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/core/math/math_question.h"
#include "content/core/utility.h"
#include "engine/grapheme_splitter.h"
#include "engine/random.h"

using namespace Lorvane::Core;

namespace {

TEST(UtilitySplitTest, SplitsAtUnescapedBars) {
  // An empty cell has no items, yet a bar at either end yields an empty one. A backslash escapes
  // just the bar; before another character it stays in the text.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a|b", {"a", "b"}},
      {"a|", {"a", ""}},
      {"|a", {"", "a"}},
      {"a\\|b|c", {"a|b", "c"}},
      {"\\|", {"|"}},
      {"a\\b", {"a\\b"}},
  };
  for (const auto& [cell, items] : cases) EXPECT_EQ(Utility::Split(cell), items) << cell;
}

TEST(UtilitySplitTest, JoinIsTheInverse) {
  EXPECT_EQ(Utility::Join({"a|b", "c"}), "a\\|b|c");
  // Two empty items must join to something other than an empty cell, which would split to no items
  // at all.
  for (const std::vector<std::string>& items : {std::vector<std::string>{"a|b", "c"}, {"x", "", "y|"}, {"one"}, {"", ""}})
    EXPECT_EQ(Utility::Split(Utility::Join(items)), items);
}

TEST(UtilityRandomCopyTest, OptionCopyIsPlainWithTheSameOptionObjects) {
  Engine::Random::Seed(7);
  Math::MathQuestion source;
  source.SetTip(true);
  source.SetFixed(true);
  source.SetImage("img");
  source.SetDifficulty(2);
  source.SetText("1+1?");
  source.SetMessage("m");
  source.SetTips("not carried");
  source.Tags() = {"t"};
  for (int i = 0; i < 4; ++i)
    source.Options().push_back(std::make_shared<Option>(i == 0, std::vector<std::string>{std::to_string(i)}));

  bool reordered = false;
  for (int round = 0; round < 20; ++round) {
    auto copy = Utility::NewRandomOptionQuestion(source);
    // The copy must not be a MathQuestion even though the source is one.
    EXPECT_EQ(dynamic_cast<Math::MathQuestion*>(copy.get()), nullptr);
    EXPECT_TRUE(copy->Tip());
    EXPECT_TRUE(copy->Fixed());
    EXPECT_EQ(copy->Image(), "img");
    EXPECT_EQ(copy->Difficulty(), 2);
    EXPECT_EQ(copy->Text(), "1+1?");
    EXPECT_EQ(copy->Message(), "m");
    EXPECT_EQ(copy->Tags(), source.Tags());
    // These are copies of the lists, so sorting them below leaves the source's order intact for
    // the next round.
    auto a = copy->Options(), b = source.Options();
    EXPECT_EQ(copy->FindAnswer(), source.FindAnswer());
    // Must be read before the sorts. One shuffle may happen to keep the order, so a single
    // differing round is enough.
    reordered = reordered || a != b;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    // The elements are shared pointers, so equality means the very same option objects, not
    // options with equal content.
    EXPECT_EQ(a, b);
  }
  EXPECT_TRUE(reordered);
}

TEST(UtilityRandomCopyTest, LetterCopyKeepsLettersAndAnswer) {
  Engine::Random::Seed(11);
  Riddles::RiddlesQuestion source;
  source.SetText("riddle");
  source.SetAnswer("ÉGG");
  source.SetKey("ÉGGXYZ");
  bool reordered = false;
  for (int round = 0; round < 20; ++round) {
    auto copy = Utility::NewRandomLetterQuestion(source);
    EXPECT_EQ(copy->Answer(), "ÉGG");
    EXPECT_EQ(copy->Text(), "riddle");
    reordered = reordered || copy->Key() != source.Key();
    // Whole letters move: the two-byte É stays one letter.
    EXPECT_NE(copy->Key().find("É"), std::string::npos);
    // Sorting works on bytes and would not notice a split É, which is why the search above is
    // needed as well.
    std::string a = copy->Key(), b = source.Key();
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
  }
  EXPECT_TRUE(reordered);
}

TEST(UtilityRandomCopyTest, LetterCopyNeverPartsAMarkFromItsLetter) {
  // A decomposed é (e + U+0301) and a Thai consonant with its vowel mark are
  // single letters on the board, so the shuffle must move them whole.
  const std::string decomposed = "e\xCC\x81";
  const std::string thai = "\xE0\xB8\x81\xE0\xB8\xB4";  // ก + ิ
  Riddles::RiddlesQuestion source;
  // Six letters in 13 bytes: the decomposed é takes three and the Thai pair six.
  source.SetKey(decomposed + "AB" + thai + "CD");
  // Sorted whole letters make the order irrelevant, while a mark that moved to another letter
  // would give different pieces, such as a bare "e".
  auto letters = [](const std::string& key) {
    auto pieces = Engine::GraphemeSplitter::Split(key);
    std::sort(pieces.begin(), pieces.end());
    return pieces;
  };
  Engine::Random::Seed(5);
  for (int round = 0; round < 30; ++round) {
    const std::string key = Utility::NewRandomLetterQuestion(source)->Key();
    EXPECT_EQ(letters(key), letters(source.Key())) << key;
  }
}

TEST(UtilityRandomCopyTest, SameSeedSameOrder) {
  Riddles::RiddlesQuestion source;
  source.SetKey("ABCDEFGHIJ");
  Engine::Random::Seed(3);
  const auto first = Utility::NewRandomLetterQuestion(source)->Key();
  // Reseeding restarts the sequence; without it the second copy would continue from where the
  // first stopped drawing.
  Engine::Random::Seed(3);
  EXPECT_EQ(Utility::NewRandomLetterQuestion(source)->Key(), first);
}

}  // namespace
