// The leaderboard screen opened on a scripted board: the player's row
// placed and marked, the prizes of the first places, the countdown, the
// pinned row once the player scrolls away, and the service tab's sign-in.
#include <gtest/gtest.h>

#include <thread>

#include "leaderboard_fixture.h"

namespace {
using Lorvane::Screens::LeaderboardViewController;
}

class LeaderboardViewTest : public LeaderboardScreenTest {
 protected:
  LeaderboardViewController* OpenBoard() {
    auto* view = Open<LeaderboardViewController>(ViewType::Leaderboard);
    Settle();
    return view;
  }
};

TEST_F(LeaderboardViewTest, OpensAtThePlayersPlaceWithTheRowMarked) {
  PutPlayerAt(500);
  auto* view = OpenBoard();
  ASSERT_NE(view, nullptr);
  Panel& panel = *view->fakeLeaderboardPanel;
  ASSERT_TRUE(panel.IsLoaded());
  ASSERT_EQ(panel.ItemInfos().size(), 999u);
  EXPECT_EQ(panel.CurrentIndex(), 499);
  EXPECT_EQ(panel.GhostIndex(), -1);

  // The player's row is the third in view, drawn as the player's.
  auto& list = *panel.scrollRect;
  EXPECT_EQ(list.firstVisibleRow(), 497);
  Item* own = RowAt(panel, 499);
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(own->CurrentInfo());
  EXPECT_TRUE(own->CurrentInfo()->isLocal());
  EXPECT_EQ(TextOf(own->textRank), "500");
  EXPECT_EQ(TextOf(own->textId), Strategy().Profile().GetDisplayId());
  EXPECT_EQ(own->imageBackground->sprite(), own->backgroundSprites[1]);
  Item* other = RowAt(panel, 498);
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->CurrentInfo()->isLocal());
  EXPECT_EQ(other->imageBackground->sprite(), other->backgroundSprites[0]);
  EXPECT_TRUE(other->imageFlag->node().activeSelf()) << "competitors show their flag beside the avatar";
  // The player is in view: nothing pinned; only the rows in view exist.
  EXPECT_FALSE(panel.localItem->node().activeSelf());
  EXPECT_LT(list.cells().size(), 12u);

  // The first places with the week's prizes.
  ASSERT_EQ(panel.leaderboardTopItems.size(), 3u);
  auto& first = *panel.leaderboardTopItems[0];
  EXPECT_EQ(TextOf(first.textRank), "1");
  EXPECT_TRUE(first.gem->activeSelf());
  EXPECT_EQ(first.gem->GetComponentInChildren<Engine::Text>()->text(), "1500");
  EXPECT_EQ(first.addTime->GetComponentInChildren<Engine::Text>()->text(), "\xC3\x97" "5");
  EXPECT_FALSE(first.hintAnswer->activeSelf());
  EXPECT_EQ(panel.leaderboardTopItems[2]->gem->GetComponentInChildren<Engine::Text>()->text(), "500");

  // Scrolled to the top, the player's row leaves the view and is pinned at the foot.
  const std::size_t made = list.cells().size() + list.pooledCount();
  list.ScrollToRow(0);
  Frame();
  EXPECT_EQ(list.firstVisibleRow(), 0);
  EXPECT_TRUE(panel.localItem->node().activeSelf());
  EXPECT_EQ(panel.localItem->CurrentInfo(), panel.ItemInfos()[499]);
  EXPECT_EQ(TextOf(panel.localItem->textRank), "500");
  // Rows are recycled, not made anew.
  EXPECT_LE(list.cells().size() + list.pooledCount(), made + 1);
  list.ScrollToRow(497);
  Frame();
  EXPECT_FALSE(panel.localItem->node().activeSelf());
}

TEST_F(LeaderboardViewTest, ANewBoardOpensAtTheBottom) {
  auto* view = OpenBoard();
  Panel& panel = *view->fakeLeaderboardPanel;
  ASSERT_EQ(panel.ItemInfos().size(), 999u);
  // The player starts last with no points, before the competitors that have none either.
  ASSERT_TRUE(panel.CurrentLocalUserInfo());
  EXPECT_GE(panel.CurrentLocalUserInfo()->rank, 995);
  EXPECT_EQ(panel.CurrentIndex(), panel.CurrentLocalUserInfo()->rank - 1);
  Item* own = RowAt(panel, panel.CurrentIndex());
  ASSERT_NE(own, nullptr) << "the last row is in view";
  EXPECT_TRUE(own->CurrentInfo()->isLocal());
  EXPECT_FALSE(panel.localItem->node().activeSelf());
}

struct CountdownCase {
  double seconds;
  const char* shown;
};

TEST_F(LeaderboardViewTest, CountdownTexts) {
  const CountdownCase cases[] = {
      {2 * 86400 + 3 * 3600 + 59 * 60, "2d3h"}, {3600, "0d1h"}, {3599, "59m59s"}, {61, "1m1s"}, {0, "0m0s"}, {-5, "0m0s"}};
  for (const auto& c : cases) {
    std::string key;
    std::vector<std::string> values;
    Panel::TimeText(Engine::TimeSpan::FromSeconds(c.seconds), key, values);
    EXPECT_EQ(GameFramework::Localization::TextFormat::Format(key, values), c.shown) << c.seconds;
  }
}

TEST_F(LeaderboardViewTest, CountdownFollowsTheWeeklyReset) {
  const auto now = Engine::DateTime::FromCivil(2026, 3, 4, 10, 0, 0, 0, Engine::DateTimeKind::Utc);  // a Wednesday
  Strategy().SetStrategyTime(now.ToLocalTime());
  Leaderboard().Data().SetFakeScoreSaveData({});
  auto* view = OpenBoard();
  Panel& panel = *view->fakeLeaderboardPanel;
  // Before the first reset the week has no end yet.
  EXPECT_EQ(TextOf(panel.textTime), "0m0s");
  Leaderboard().ResetScoreInfos(Lorvane::Strategy::StrategyManager::GetLeaderboardTime(now));
  Strategy().SetStrategyTime(now.AddSeconds(1).ToLocalTime());
  // Next Sunday 00:00 on the board's clock is 07:00 UTC: 3 days 21 hours away.
  EXPECT_EQ(TextOf(panel.textTime), "3d20h");
}

TEST_F(LeaderboardViewTest, TabsShowOneAreaAndTheServiceWaitsForSignIn) {
  Lorvane::Platform::Settings::Set("game_service_sign_in", "network_error");
  auto* view = OpenBoard();
  ASSERT_EQ(view->SelectedTab(), 0);
  EXPECT_EQ(view->areas[0]->alpha(), 1);
  EXPECT_EQ(view->areas[1]->alpha(), 0);
  EXPECT_FALSE(view->areas[1]->blocksRaycasts());
  EXPECT_EQ(view->content->alpha(), 0) << "the service board stays hidden until it loads";
  EXPECT_FALSE(view->emptyArea->activeSelf());

  Tap(view->tabButtons[1]);
  EXPECT_EQ(view->SelectedTab(), 1);
  EXPECT_EQ(view->areas[1]->alpha(), 1);
  EXPECT_TRUE(view->areas[1]->blocksRaycasts());
  EXPECT_EQ(view->areas[0]->alpha(), 0);
  EXPECT_EQ(view->tabImages[1]->sprite(), view->selectedSprite);
  EXPECT_EQ(view->tabImages[0]->sprite(), view->plainSprite);

  // A failed sign-in keeps the prompt and the indicator.
  Tap(view->loginButton);
  EXPECT_TRUE(view->IsLoadingShown());
  RunUntil([] { return false; });
  EXPECT_FALSE(Leaderboard().IsAuthenticated());
  EXPECT_TRUE(view->loginArea->activeSelf());
  EXPECT_TRUE(view->IsLoadingShown());
  EXPECT_EQ(view->content->alpha(), 0);

  // Signed in, the service board loads without week, countdown or prizes.
  Lorvane::Platform::Settings::Set("game_service_sign_in", "success");
  Tap(view->loginButton);
  ASSERT_TRUE(RunUntil([&] { return view->leaderboardPanel->IsLoaded(); }));
  EXPECT_TRUE(Leaderboard().IsAuthenticated());
  EXPECT_FALSE(view->loginArea->activeSelf());
  EXPECT_EQ(view->content->alpha(), 1);
  EXPECT_FALSE(view->IsLoadingShown());
  const auto& top = *view->leaderboardPanel->leaderboardTopItems[0];
  EXPECT_TRUE(!top.layout || !top.layout->activeSelf()) << "the service board has no prizes";
  // Nobody has reported a score yet: the board says so instead of showing nothing.
  EXPECT_TRUE(view->leaderboardPanel->ItemInfos().empty());
  EXPECT_TRUE(view->emptyArea->activeSelf());

  // Back leaves the screen.
  Settle();
  Engine::Handle<LeaderboardViewController> alive(view);
  view->EscapeKeyDown();
  Settle();
  EXPECT_FALSE(alive);
}
