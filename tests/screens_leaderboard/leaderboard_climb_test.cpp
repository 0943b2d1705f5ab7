// The player's climb on the weekly board right after a level: the list
// opens on the old place, the old place closes, the list moves to the new
// one and the player's row opens there with its arrow; a climb of one
// place shows the new place at once.
#include <gtest/gtest.h>

#include "leaderboard_fixture.h"

class LeaderboardClimbTest : public LeaderboardScreenTest {
 protected:
  // Competitors' scores as PutPlayerAt gives them, by their order (0 = best).
  static int CompetitorScore(int index) { return 3 * 999 - 3 * index; }

  Panel& OpenClimb() {
    auto* view = Open<Lorvane::Screens::LeaderboardViewController>(ViewType::Leaderboard);
    Settle();
    Panel& panel = *view->fakeLeaderboardPanel;
    panel.animLayer = &view->node();
    panel.SetScoreList(Leaderboard().GetFakeScoreList(Language::English), true);
    return panel;
  }
  static const Item::Info& InfoAt(Panel& panel, int index) { return *panel.ItemInfos()[index]; }
};

TEST_F(LeaderboardClimbTest, From500To480) {
  PutPlayerAt(480);
  // Before the level 499 competitors were ahead.
  SetPreviousPlace(500, CompetitorScore(499) + 1);
  Panel& panel = OpenClimb();
  ASSERT_TRUE(panel.IsLoaded());
  ASSERT_EQ(panel.ItemInfos().size(), 1000u) << "the old place stays as a ghost row";
  EXPECT_EQ(panel.CurrentIndex(), 479);
  EXPECT_EQ(panel.GhostIndex(), 500);
  ASSERT_TRUE(panel.HasUpdateAnimation());

  // Opened on the old standing: the new place hidden, the ranks below it as they were.
  EXPECT_EQ(InfoAt(panel, 479).alpha(), 0);
  EXPECT_LT(InfoAt(panel, 479).heighScale(), 0.01f);
  EXPECT_EQ(InfoAt(panel, 480).rank(), 480);
  EXPECT_EQ(InfoAt(panel, 500).rank(), 500);
  EXPECT_TRUE(InfoAt(panel, 500).isLocal());
  EXPECT_EQ(panel.scrollRect->firstVisibleRow(), 498) << "the ghost is the third row in view";
  EXPECT_EQ(TextOf(RowAt(panel, 500)->textRank), "500");

  panel.StartRoutine(panel.PlayUpdateAnimation());
  Frame();
  EXPECT_TRUE(panel.IsAnimating());
  for (int i = 0; i < 900 && panel.IsAnimating(); ++i) Frame();
  ASSERT_FALSE(panel.IsAnimating());

  // The old place closed; everyone overtaken moved one down; the player is at 480.
  EXPECT_LT(InfoAt(panel, 500).heighScale(), 0.01f);
  EXPECT_EQ(InfoAt(panel, 479).heighScale(), 1);
  EXPECT_EQ(InfoAt(panel, 479).alpha(), 1);
  EXPECT_EQ(InfoAt(panel, 479).rank(), 480);
  EXPECT_EQ(InfoAt(panel, 480).rank(), 481);
  EXPECT_EQ(InfoAt(panel, 499).rank(), 500);
  EXPECT_EQ(InfoAt(panel, 501).rank(), 501);
  Item* own = RowAt(panel, 479);
  ASSERT_NE(own, nullptr) << "the list moved to the new place";
  EXPECT_EQ(panel.scrollRect->firstVisibleRow(), 477);
  EXPECT_TRUE(own->upLayout->activeSelf());
  EXPECT_FALSE(own->downLayout->activeSelf());
  EXPECT_EQ(TextOf(own->textUp), "20");
  // The floating copy handed over to the row.
  EXPECT_FALSE(panel.animLayer->Find("LeaderboardItem"));
}

TEST_F(LeaderboardClimbTest, OnePlaceShowsTheNewPlaceAtOnce) {
  PutPlayerAt(1);
  SetPreviousPlace(2, CompetitorScore(0) - 1);
  Panel& panel = OpenClimb();
  ASSERT_EQ(panel.ItemInfos().size(), 999u);
  EXPECT_EQ(panel.GhostIndex(), -1);
  EXPECT_FALSE(panel.HasUpdateAnimation());
  EXPECT_EQ(InfoAt(panel, 0).alpha(), 1);
  EXPECT_EQ(InfoAt(panel, 0).rank(), 1);
  EXPECT_EQ(panel.scrollRect->firstVisibleRow(), 0);
  Item* own = RowAt(panel, 0);
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->CurrentInfo()->isLocal());
  EXPECT_EQ(TextOf(own->textUp), "1");
  panel.StartRoutine(panel.PlayUpdateAnimation());
  EXPECT_FALSE(panel.IsAnimating());
}

TEST_F(LeaderboardClimbTest, NoPreviousPlaceNoClimb) {
  PutPlayerAt(300);
  Panel& panel = OpenClimb();
  EXPECT_EQ(panel.GhostIndex(), -1);
  EXPECT_EQ(panel.ItemInfos().size(), 999u);
  EXPECT_EQ(panel.scrollRect->firstVisibleRow(), 297);
  EXPECT_FALSE(RowAt(panel, 299)->upLayout->activeSelf());
}
