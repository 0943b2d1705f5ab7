/*
 * Checks the calculations behind two widgets without any game or screen: the winning streak bar
 * with its gift boxes, and the text of the rating tip. The streak model is called through static
 * functions on a count and a group of numbers. The tip is built from whatever texts a lookup
 * callback can supply, so the tests control it through a map.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "progression/rating/rating_rule.h"
#include "progression/rating/rating_tip_text.h"
#include "progression/winning_streak/winning_streak_progress_model.h"

using Lorvane::Strategy::Rating::RatingRule;
using Lorvane::Strategy::Rating::RatingTipText;
using Model = Lorvane::Strategy::WinningStreak::WinningStreakProgressModel;

// A group holds its start followed by three milestones. Box 0 of the first group sits at 2/6 of a
// 300 wide bar, which is 100; box 0 of the second is (9 - 6) / (15 - 6) along, and measured from
// the other edge that gives 300 - 100 = 200.
TEST(WinningStreakProgressModel, BoxesBarAndStates) {
  const Model::Group first{0, 2, 4, 6}, second{6, 9, 12, 15};
  EXPECT_FLOAT_EQ(Model::BoxPosition(first, 0, 300, false), 100);
  EXPECT_FLOAT_EQ(Model::BoxPosition(first, 2, 300, false), 300);
  EXPECT_FLOAT_EQ(Model::BoxPosition(second, 0, 300, true), 200);  // from the right edge
  EXPECT_EQ(Model::BoxNumber(second, 1), 12);
  EXPECT_FLOAT_EQ(Model::Fill(3, first), 0.5f);
  EXPECT_FLOAT_EQ(Model::Fill(0, first), 0.0f);
  EXPECT_FLOAT_EQ(Model::Fill(6, second), 0.02f);  // a later group never looks empty
  // An empty group has no range to divide by and gives an empty bar.
  EXPECT_FLOAT_EQ(Model::Fill(0, {}), 0.0f);
  // A box counts as collected as soon as the count equals its number, here 4.
  EXPECT_EQ(Model::GetBoxState(4, first, 1), Model::BoxState::Collected);
  EXPECT_EQ(Model::GetBoxState(3, first, 1), Model::BoxState::Normal);
  EXPECT_EQ(Model::GetCanCollectBoxIndex(4, first), 1);
  EXPECT_EQ(Model::GetCanCollectBoxIndex(6, second), -1);  // 6 opens the second group, nothing to collect there
  EXPECT_EQ(Model::GetCanCollectBoxIndex(6, first), 2);
  // The value matches the remainder: 7 modulo 4 is 3, and 3 of 4 is 0.75.
  EXPECT_FLOAT_EQ(Model::ChapterFill(7, 4), 0.75f);
  EXPECT_EQ(Model::NumberText(0xFFA500, 64, 12), "<color=#FFA500><size=64>12</size></color>");
  // A gain is split into its sign and its digits; zero gets no sign.
  EXPECT_EQ(Model::AdditionParts(3), (std::vector<std::string>{"+", "3"}));
  EXPECT_EQ(Model::AdditionParts(0), (std::vector<std::string>{"0"}));
}

TEST(RatingTipText, ScoreLinesInTheirOrder) {
  const auto lines = RatingTipText::GetScoreLines(RatingRule::GetRatingScore(true, true, true, 31, 4));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].key, "No Props Used");
  // Using props loses this line's points, but the line stays in the list with its full score.
  EXPECT_EQ(RatingTipText::ScoreValueText(lines[1].score, lines[1].full), "0/5");
  EXPECT_EQ(RatingTipText::ScoreValueText(lines[3].score, lines[3].full), "8/10");
  EXPECT_EQ(RatingTipText::ScoreValueText(lines[4].score, lines[4].full), "4/20");
}

TEST(RatingTipText, BuildsFromTheTextsThatExist) {
  std::map<std::string, std::string> texts{
      {"Your final score consists of Basic Scores and Extra Scores.", "Final."},
      {"No Props Used", "No Props Used"},
      {"One-time Pass", "One-time Pass"},
      {"Perfect Time", "Perfect Time"},
      {"Winning Streak", "Winning Streak"},
      {"Extra Scores include four categories, which are NO PROPS USED(5), ONE-TIME PASS(10), PERFECT TIME(10), "
       "WINNING STREAK(20).",
       "Extras <color={0}>{1}</color>."},
      {"Complete the level within 25s.", "Within {0}s."},
      {"{Level}: Get at least {value} scores.", "{Level}: {value}"}};
  RatingTipText::Source source;
  // The map is captured by reference, so erasing a text later changes what the next Build finds. A
  // missing key returns false and leaves out untouched.
  source.tryGetText = [&](const std::string& key, std::string& out) {
    auto it = texts.find(key);
    if (it == texts.end()) return false;
    out = it->second;
    return true;
  };
  // The category names are matched inside the long sentence regardless of case: "Perfect Time" has
  // to be found as PERFECT TIME. The coloured part then fills {1}, and 25 fills {0} in the time
  // line.
  const std::string text = RatingTipText::Build(source);
  EXPECT_EQ(text,
            "    -Final.\n\n"
            "    -Extras <color=#FFF335>NO PROPS USED(5), ONE-TIME PASS(10), PERFECT TIME(10), WINNING "
            "STREAK(20)</color>.\n\n"
            "    -PERFECT TIME(10): Within 25s.\n\n"
            "    <color=#FFF335>S: 35</color>\n"
            "    <color=#FFF335>A: 25</color>\n"
            "    <color=#FFF335>B: 20</color>\n"
            "    <color=#FFF335>C: 15</color>\n"
            "    <color=#FFF335>D: 10</color>\n");
  // Without one of the four names the category part is left out altogether.
  texts.erase("Perfect Time");
  // The time line belongs to the category part, so it disappears along with it even though its own
  // text still exists.
  EXPECT_EQ(RatingTipText::Build(source).find("Within"), std::string::npos);
}
