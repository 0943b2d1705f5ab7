/*
 * Checks the level score, its grades, and the record of best totals. RatingRule is pure arithmetic
 * and is tested from tables without a game, while the manager tests use the gameplay fixture
 * because they touch stored records. A computed score passes to SetRatingScore, which remembers it
 * as the last one and keeps the higher total for its language and level.
 */
#include "gameplay/gameplay_fixture.h"
#include "progression/rating/rating_rule.h"

using Lorvane::Strategy::Rating::RatingLevel;
using Lorvane::Strategy::Rating::RatingRule;

TEST(RatingRule, ScoreParts) {
  struct Case {
    bool completed, item, oneTime;
    float time;
    int streak;
    int basic, itemPart, oneTimePart, timePart, streakPart, total;
    RatingLevel level;
  };
  // The time part is 10 up to 25 seconds, then loses a point for each started 5 seconds, with a
  // floor of 1. So 26 and 30 give 9, 30.5 already gives 8, and both 70 and 500 give 1. The streak
  // part is held between 0 and 20: 25 counts as 20 and -3 as 0. An uncompleted level scores 0 in
  // every part, whatever its time or streak.
  const Case cases[] = {
      {true, false, true, 20, 25, 10, 5, 10, 10, 20, 55, RatingLevel::S},
      {true, true, false, 31, 0, 10, 0, 0, 8, 0, 18, RatingLevel::C},
      {true, true, false, 25, 0, 10, 0, 0, 10, 0, 20, RatingLevel::B},
      {true, true, false, 26, 0, 10, 0, 0, 9, 0, 19, RatingLevel::C},
      {true, true, false, 30, 0, 10, 0, 0, 9, 0, 19, RatingLevel::C},
      {true, true, false, 30.5f, 0, 10, 0, 0, 8, 0, 18, RatingLevel::C},
      {true, true, false, 70, 0, 10, 0, 0, 1, 0, 11, RatingLevel::D},
      {true, true, false, 500, -3, 10, 0, 0, 1, 0, 11, RatingLevel::D},
      {true, true, false, 0, 5, 10, 0, 0, 10, 5, 25, RatingLevel::A},
      {false, false, true, 10, 20, 0, 0, 0, 0, 0, 0, RatingLevel::F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.completed << c.item << c.oneTime << " " << c.time << " " << c.streak);
    const auto s = RatingRule::GetRatingScore(c.completed, c.item, c.oneTime, c.time, c.streak);
    EXPECT_EQ(s.BasicScore(), c.basic);
    EXPECT_EQ(s.ItemScore(), c.itemPart);
    EXPECT_EQ(s.OneTimeScore(), c.oneTimePart);
    EXPECT_EQ(s.TimeScore(), c.timePart);
    EXPECT_EQ(s.WinningStreakScore(), c.streakPart);
    EXPECT_EQ(s.TotalScore(), c.total);
    EXPECT_EQ(s.RatingLevel(), c.level);
    // The maxima are 10 + 5 + 10 + 10 + 20 and do not depend on the result, so they hold for the
    // failed case too.
    EXPECT_EQ(s.FullBasicScore() + s.FullItemScore() + s.FullOneTimeScore() + s.FullTimeScore() +
                  s.FullWinningStreakScore(),
              55);
  }
}

TEST(RatingRule, GradeBoundaries) {
  // The pairs sit on both sides of each limit, such as 14 and 15 for D and C, to catch a
  // comparison that is off by one.
  const std::pair<int, RatingLevel> cases[] = {
      {-5, RatingLevel::F}, {0, RatingLevel::F},  {1, RatingLevel::D},  {14, RatingLevel::D},
      {15, RatingLevel::C}, {19, RatingLevel::C}, {20, RatingLevel::B}, {24, RatingLevel::B},
      {25, RatingLevel::A}, {34, RatingLevel::A}, {35, RatingLevel::S}, {55, RatingLevel::S}};
  for (const auto& [total, level] : cases) EXPECT_EQ(RatingRule::GetRatingLevel(total), level) << total;
  // Not an exact inverse of the grading above: D asks for 10 here, though a total of 1 already
  // grades as D. A value outside the enum, such as 9, needs 0.
  const std::pair<RatingLevel, int> needs[] = {{RatingLevel::F, 0},  {RatingLevel::D, 10}, {RatingLevel::C, 15},
                                               {RatingLevel::B, 20}, {RatingLevel::A, 25}, {RatingLevel::S, 35},
                                               {static_cast<RatingLevel>(9), 0}};
  for (const auto& [level, need] : needs) EXPECT_EQ(RatingRule::GetRatingLevelNeedScore(level), need);
}

namespace {
class RatingManagerTest : public GameplayTest {};
}  // namespace

TEST_F(RatingManagerTest, KeepsTheBestTotalPerLanguageAndLevel) {
  // Gives 10 for completion, 10 for 25 seconds and nothing for item or first try, so the total is
  // 20 + streak.
  auto score = [](int streak) { return RatingRule::GetRatingScore(true, true, false, 25, streak); };
  EXPECT_FALSE(Rating().LastRatingScore().has_value());
  Rating().SetRatingScore(Language::English, 3, score(20));  // 40
  Rating().SetRatingScore(Language::English, 3, score(10));  // 30: stays 40
  // The last score is the latest one set, even when it did not beat the stored best.
  EXPECT_EQ(Rating().LastRatingScore()->TotalScore(), 30);
  Rating().SetRatingScore(Language::German, 3, score(0));  // 20
  // A failed level is stored as 0 and not left out, so at(4) finds an entry; the later 21 then
  // replaces it.
  Rating().SetRatingScore(Language::English, 4, RatingRule::GetRatingScore(false, false, false, 0, 0));
  const auto& stored = User().Rating().RatingDatas();
  EXPECT_EQ(stored.at(Language::English).at(3), 40);
  EXPECT_EQ(stored.at(Language::German).at(3), 20);
  EXPECT_EQ(stored.at(Language::English).at(4), 0);
  Rating().SetRatingScore(Language::English, 4, score(1));
  EXPECT_EQ(User().Rating().RatingDatas().at(Language::English).at(4), 21);

  // The streak part is the stored streak at the moment of computing.
  User().WinningStreak().SetWinningStreakCount(5);
  // No streak is passed in: the 5 can only come from the stored record set just before.
  EXPECT_EQ(Rating().CalculateRatingScore(true, false, true, 10).WinningStreakScore(), 5);
  Restart();
  EXPECT_EQ(User().Rating().RatingDatas().at(Language::English).at(3), 40);
}
