/*
 * Checks where Text breaks, orders, sizes and places its lines, by reading the TextLayout it
 * returns and without drawing anything. Make creates a node with a Text of a given rect and font
 * size, the test adjusts it, and GetLayout computes the result or reuses the cached one. Lines
 * refer to byte ranges of plainText, which has its tags removed, while runs are pieces with one
 * style, script and direction. Text is kept in reading order, and only the x positions show the
 * visual order.
 */
#include <gtest/gtest.h>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/text_shaper.h"

using namespace Engine;

namespace {
// Distinct Arabic words, so a line's content tells where it came from.
const char* kArabic = "الأول الثاني الثالث الرابع الخامس السادس السابع الثامن التاسع العاشر";
const char* kThai = "ภาษาไทยไม่มีการเว้นวรรคระหว่างคำที่นี่คือกรุงเทพมหานครและประเทศไทย";

class TextLayoutTest : public ::testing::Test {
 protected:
  // Replaces node_, which destroys the node of the previous call. A Text or a layout reference
  // from an earlier Make must not be used after the next one, so tests copy the values they want
  // to compare.
  Text& Make(const std::string& s, Vector2 size, float fontSize = 44) {
    node_ = Node::Create("T");
    node_->rectTransform().SetSizeDelta(size);
    Text& t = node_->AddComponent<Text>();
    t.SetText(s);
    t.SetFontSize(fontSize);
    return t;
  }
  static std::string LineText(const TextLayout& l, std::size_t i) {
    // start and end are byte offsets into UTF-8 text with end exclusive, so an empty line has both
    // equal.
    return l.plainText.substr(l.lines[i].start, l.lines[i].end - l.lines[i].start);
  }
  std::unique_ptr<Node> node_;
};
}  // namespace

TEST_F(TextLayoutTest, WrapsLatinAtSpacesWithinTheWidth) {
  Text& t = Make("The quick brown fox jumps over the lazy dog again and again", {400, 1000});
  const TextLayout& l = t.GetLayout();
  ASSERT_GT(l.lines.size(), 2u);
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    // The half unit allows for rounding in the measured width.
    EXPECT_LE(l.lines[i].width, 400.5f);
    const std::string s = LineText(l, i);
    // The space at which a line breaks belongs to neither line.
    EXPECT_NE(s.front(), ' ');
    EXPECT_NE(s.back(), ' ');
  }
  // rfind with position 0 can match only at the start, so a result of 0 means that the line begins
  // with these words.
  EXPECT_EQ(LineText(l, 0).rfind("The quick", 0), 0u);
  EXPECT_TRUE(l.fits);
}

TEST_F(TextLayoutTest, OverlongWordIsCutBetweenCharacters) {
  Text& t = Make("Pneumonoultramicroscopicsilicovolcanoconiosis", {200, 1000});
  const TextLayout& l = t.GetLayout();
  ASSERT_GT(l.lines.size(), 1u);
  std::string joined;
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    EXPECT_LE(l.lines[i].width, 200.5f);
    joined += LineText(l, i);
  }
  // Cutting inside a word may neither lose a character nor add one, such as a hyphen.
  EXPECT_EQ(joined, l.plainText);
}

TEST_F(TextLayoutTest, HardLineBreaksAndEmptyLines) {
  Text& t = Make("one\n\nthree", {1000, 1000});
  const TextLayout& l = t.GetLayout();
  ASSERT_EQ(l.lines.size(), 3u);
  EXPECT_EQ(LineText(l, 1), "");
  // An empty line still takes up height, or the text after it would move up.
  EXPECT_GT(l.lines[1].height, 0);
  EXPECT_EQ(LineText(l, 2), "three");
}

TEST_F(TextLayoutTest, RightToLeftParagraphKeepsItsFirstWordsOnTheFirstLine) {
  Text& t = Make(kArabic, {420, 2000});
  const TextLayout& l = t.GetLayout();
  ASSERT_GE(l.lines.size(), 3u);
  EXPECT_EQ(l.lines[0].start, 0u);
  // The first words of the string must be on the top line. Breaking the text after reordering it
  // for display would put the last words there instead.
  EXPECT_EQ(LineText(l, 0).rfind("الأول", 0), 0u);
  EXPECT_NE(LineText(l, l.lines.size() - 1).find("العاشر"), std::string::npos);
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    EXPECT_TRUE(l.lines[i].rightToLeft);
    EXPECT_LE(l.lines[i].width, 420.5f);
    if (i > 0) {
      // Offsets grow from line to line, so the lines follow the reading order.
      EXPECT_GT(l.lines[i].start, l.lines[i - 1].start);
    }
  }
}

TEST_F(TextLayoutTest, ArabicRunIsRightToLeftInTheArabicFont) {
  Text& t = Make("Hello مرحبا بكم", {2000, 200});
  const TextLayout& l = t.GetLayout();
  ASSERT_EQ(l.lines.size(), 1u);
  EXPECT_FALSE(l.lines[0].rightToLeft);  // the first strong letter is Latin
  bool sawArabic = false;
  for (const TextRun& r : l.runs) {
    // Runs are found by their text and not by index, because their number and order depend on how
    // the line is split.
    if (r.text.find("مرحبا") != std::string::npos) {
      sawArabic = true;
      EXPECT_TRUE(r.rightToLeft);
      EXPECT_EQ(r.script, FontScript::Arabic);
      EXPECT_STREQ(r.scriptTag, "Arab");
    }
    if (r.text.find("Hello") != std::string::npos) {
      EXPECT_FALSE(r.rightToLeft);
      EXPECT_EQ(r.script, FontScript::Latin);
    }
  }
  EXPECT_TRUE(sawArabic);
}

TEST_F(TextLayoutTest, MixedLineIsReorderedVisually) {
  // In a right-to-left paragraph the first Arabic word is rightmost and the
  // number keeps its digits left to right.
  Text& t = Make("السؤال 3 من 10", {2000, 200});
  const TextLayout& l = t.GetLayout();
  ASSERT_EQ(l.lines.size(), 1u);
  EXPECT_TRUE(l.lines[0].rightToLeft);
  const TextRun* first = nullptr;
  const TextRun* ten = nullptr;
  for (const TextRun& r : l.runs) {
    if (r.text.find("السؤال") != std::string::npos) first = &r;
    if (r.text.find("10") != std::string::npos) ten = &r;
  }
  ASSERT_TRUE(first && ten);
  // x grows to the right, so the word read first has the largest x of the line.
  EXPECT_GT(first->x, ten->x);
  // Digits run left to right even in a right-to-left paragraph, so 10 must not turn into 01.
  EXPECT_FALSE(ten->rightToLeft);
  for (const TextRun& r : l.runs) EXPECT_LE(r.x, first->x);
}

TEST_F(TextLayoutTest, ThaiWrapsBetweenWordsWithoutSpaces) {
  Text& t = Make(kThai, {300, 2000});
  // Thai has no spaces between words, so break points come from a dictionary.
  t.SetLocale("th");
  const TextLayout& l = t.GetLayout();
  ASSERT_GT(l.lines.size(), 2u);
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    EXPECT_LE(l.lines[i].width, 300.5f);
    // firstRun is an index into the runs of the whole layout, not of the line.
    EXPECT_EQ(l.runs[l.lines[i].firstRun].script, FontScript::Thai);
    // A line never starts with a mark that belongs on the previous consonant.
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(LineText(l, i));
    ASSERT_GT(s.length(), 0);
    // A leading non-spacing mark would mean that the break had split a consonant from its vowel or
    // tone sign.
    EXPECT_NE(u_charType(s.char32At(0)), U_NON_SPACING_MARK) << i;
  }
  // The dictionary breaks at words: "ภาษาไทย" (Thai language) stays whole on line one.
  EXPECT_EQ(LineText(l, 0).rfind("ภาษาไทย", 0), 0u);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  struct Case {
    Vector2 rect;
    float min, max;
  };
  const Case cases[] = {{{600, 300}, 10, 120}, {{900, 200}, 20, 80}, {{300, 600}, 12, 72}};
  const std::string s = "Which planet is known as the red planet of the solar system?";
  for (const auto& c : cases) {
    Text& t = Make(s, c.rect);
    t.SetResizeTextForBestFit(true);
    t.SetResizeTextMinSize(c.min);
    t.SetResizeTextMaxSize(c.max);
    const TextLayout& l = t.GetLayout();
    const float chosen = l.fontSize;
    // Strictly between the limits, so the size was found by fitting and not by clamping. The rects
    // and ranges above are chosen to make this so.
    EXPECT_GT(chosen, c.min);
    EXPECT_LT(chosen, c.max);
    EXPECT_TRUE(l.fits) << chosen;
    // One size up no longer fits.
    Text& bigger = Make(s, c.rect, chosen + 1);
    EXPECT_FALSE(bigger.GetLayout().fits) << chosen;
  }
}

TEST_F(TextLayoutTest, BestFitFallsBackToMinimumOrMaximum) {
  Text& tight = Make("A long sentence that cannot fit in a tiny box at all", {60, 30});
  tight.SetResizeTextForBestFit(true);
  tight.SetResizeTextMinSize(20);
  tight.SetResizeTextMaxSize(60);
  // The minimum is used even though the text still doesn't fit, so text never gets smaller than
  // asked.
  EXPECT_EQ(tight.GetLayout().fontSize, 20);
  Text& roomy = Make("Hi", {1000, 1000});
  roomy.SetResizeTextForBestFit(true);
  roomy.SetResizeTextMinSize(20);
  roomy.SetResizeTextMaxSize(60);
  EXPECT_EQ(roomy.GetLayout().fontSize, 60);
}

TEST_F(TextLayoutTest, VerticalOverflowTruncatesOrKeeps) {
  const std::string s = "one two three four five six seven eight nine ten eleven twelve";
  Text& cut = Make(s, {200, 130});
  const TextLayout& lc = cut.GetLayout();
  EXPECT_FALSE(lc.fits);
  EXPECT_LE(lc.height, 130.5f);
  // Copied now because lc refers to a layout that goes away with the next Make.
  const std::size_t kept = lc.lines.size();
  Text& all = Make(s, {200, 130});
  all.SetVerticalOverflow(VerticalWrapMode::Overflow);
  // With Overflow the lines below the rect are kept, so there are more of them than after
  // truncation.
  EXPECT_GT(all.GetLayout().lines.size(), kept);
  Text& one = Make(s, {200, 130});
  one.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  // Without wrapping the whole sentence is one line, which may be wider than the rect.
  EXPECT_EQ(one.GetLayout().lines.size(), 1u);
  EXPECT_GT(one.GetLayout().width, 200);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRect) {
  struct Case {
    TextAnchor a;
    int col, row;
  };
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},   {TextAnchor::MiddleCenter, 1, 1},
                        {TextAnchor::LowerRight, 2, 2},  {TextAnchor::UpperRight, 2, 0},
                        {TextAnchor::LowerLeft, 0, 2},   {TextAnchor::MiddleRight, 2, 1}};
  for (const auto& c : cases) {
    Text& t = Make("Hi", {600, 400});
    t.SetAlignment(c.a);
    const TextLayout& l = t.GetLayout();
    ASSERT_EQ(l.lines.size(), 1u);
    const TextLine& ln = l.lines[0];
    // Column and row 0, 1 and 2 take none, half or all of the spare space. Row 0 is the upper
    // edge, so y in a layout grows downwards, unlike on the canvas.
    const float expectX = c.col * (600 - ln.width) / 2, expectY = c.row * (400 - ln.height) / 2;
    EXPECT_NEAR(ln.x, expectX, 1.0f) << static_cast<int>(c.a);
    EXPECT_NEAR(ln.y, expectY, 1.0f) << static_cast<int>(c.a);
  }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheStepBetweenLines) {
  Text& a = Make("a\nb", {500, 1000});
  const float step1 = a.GetLayout().lines[1].y - a.GetLayout().lines[0].y;
  Text& b = Make("a\nb", {500, 1000});
  b.SetLineSpacing(2);
  const float step2 = b.GetLayout().lines[1].y - b.GetLayout().lines[0].y;
  // Only the distance from one line to the next is compared, so an offset shared by both lines
  // doesn't matter.
  EXPECT_NEAR(step2, 2 * step1, 1.0f);
}

TEST_F(TextLayoutTest, RichSizeAndColourReachTheRuns) {
  Text& t = Make("a<size=88>b</size><color=#ff0000>c</color>", {1000, 300});
  const TextLayout& l = t.GetLayout();
  // A run ends wherever the style changes, which gives one run for each of the three letters.
  ASSERT_EQ(l.runs.size(), 3u);
  EXPECT_EQ(l.runs[0].pixelSize, 44);
  EXPECT_EQ(l.runs[1].pixelSize, 88);
  ASSERT_TRUE(l.runs[2].color.has_value());
  EXPECT_EQ(*l.runs[2].color, Color(1, 0, 0, 1));
  EXPECT_EQ(l.plainText, "abc");
  // Runs share one baseline: the bigger one starts higher.
  EXPECT_LT(l.runs[1].y, l.runs[0].y);
}

TEST_F(TextLayoutTest, LayoutIsCachedUntilItsInputsChange) {
  Text& t = Make("cache me", {500, 200});
  t.GetLayout();
  // The counter is shared by all texts and never starts at a known value here, so the checks use
  // differences from n. The first GetLayout has already filled the cache.
  const std::size_t n = TextShaper::LayoutCount();
  t.GetLayout();
  t.SetColor(Color(1, 0, 0, 1));  // a tint never lays out again
  t.SetText("cache me");          // nor does the same text
  t.GetLayout();
  EXPECT_EQ(TextShaper::LayoutCount(), n);
  t.SetText("changed");
  t.GetLayout();
  EXPECT_EQ(TextShaper::LayoutCount(), n + 1);
  // The size belongs to the node and not to the Text, yet changing it must still make the layout
  // stale.
  node_->rectTransform().SetSizeDelta({400, 200});
  t.GetLayout();
  EXPECT_EQ(TextShaper::LayoutCount(), n + 2);
  t.GetLayout(0.5f);  // another window scale
  EXPECT_EQ(TextShaper::LayoutCount(), n + 3);
  t.SetFontSize(30);
  t.GetLayout(0.5f);
  EXPECT_EQ(TextShaper::LayoutCount(), n + 4);
}

TEST_F(TextLayoutTest, ExplicitDirectionOverridesTheText) {
  Text& t = Make("abc def", {1000, 200});
  t.SetDirection(TextDirection::RightToLeft);
  // The letters are Latin and would give a left-to-right line if the direction were taken from the
  // text.
  EXPECT_TRUE(t.GetLayout().lines[0].rightToLeft);
}

TEST_F(TextLayoutTest, SymbolsFallBackToTheSymbolsFont) {
  Text& t = Make("Right ✓", {1000, 200});
  const TextLayout& l = t.GetLayout();
  bool symbol = false;
  // The sign must be a run of its own, since one run uses one font and the word before it is
  // Latin.
  for (const auto& r : l.runs) symbol |= r.script == FontScript::Symbols && r.text == "✓";
  EXPECT_TRUE(symbol);
}

TEST_F(TextLayoutTest, PreferredSizeIgnoresWrapForWidth) {
  Text& t = Make("one two three four", {100, 50});
  // The rect is only 100 wide and would force line breaks, but the preferred width is that of the
  // unwrapped text.
  EXPECT_GT(t.preferredWidth(), 100);
  EXPECT_GT(t.preferredHeight(), 50);
}
