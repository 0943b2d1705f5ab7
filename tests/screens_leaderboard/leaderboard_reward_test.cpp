// The weekly prize screen: the place's cup, prizes and banner, paid once
// through the gem spawner, and not offered again once collected.
#include <gtest/gtest.h>

#include "leaderboard_fixture.h"
#include "screens/screen_links.h"

namespace {
using Reward = Lorvane::Screens::LeaderboardRewardViewController;
// Reads the first text found under a prize's node, so one helper serves gems and both items. There
// is no null check: the node must hold a label.
std::string CountOf(const Engine::Handle<Engine::Node>& n) { return n->GetComponentInChildren<Engine::Text>()->text(); }
}  // namespace

class LeaderboardRewardTest : public LeaderboardScreenTest {
 protected:
  // Adds a spawner to the current scene. Only a test that calls this sees gems fly and land later;
  // with none in the scene they are credited at once.
  Lorvane::GemSpawner& Spawner() {
    return Engine::Scene::Current().CreateRoot("Spawner").AddComponent<Lorvane::GemSpawner>();
  }
};

struct PrizeCase {
  int rank;
  const char* place;
  const char* gems;
  const char* items;
};

TEST_F(LeaderboardRewardTest, ShowsThePrizeOfThePlace) {
  // The multiplication sign is split from its digit because a hex escape takes in any hex digits
  // that follow: "\x975" would be read as one escape.
  const PrizeCase cases[] = {{1, "1st", "1500", "\xC3\x97" "5"}, {2, "2nd", "800", "\xC3\x97" "3"}, {3, "3rd", "500", "\xC3\x97" "2"}};
  for (const auto& c : cases) {
    Leaderboard().Data().SetPreviousWeekRank(c.rank);
    auto* view = Open<Reward>(ViewType::LeaderboardReward);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Rank(), c.rank);
    // Ranks count from 1 and sprites from 0, so third place shows cupSprites[2].
    EXPECT_EQ(view->imageCup->sprite(), view->cupSprites[c.rank - 1]);
    EXPECT_NE(TextOf(view->textBanner).find(c.place), std::string::npos) << TextOf(view->textBanner);
    EXPECT_EQ(CountOf(view->gem), c.gems);
    EXPECT_EQ(CountOf(view->addTime), c.items);
    EXPECT_EQ(CountOf(view->hint), c.items);
    EXPECT_FALSE(view->hintAnswer->activeSelf());
    EXPECT_EQ(view->imageHint->sprite(), view->hintSprites[1]);
    // The handle turns false once the view is destroyed, which the raw pointer cannot tell. The
    // view must be gone before the next rank opens its own.
    Engine::Handle<Reward> alive(view);
    Views().TryQuitView(true);
    Settle();
    EXPECT_FALSE(alive);
  }
}

TEST_F(LeaderboardRewardTest, PaysOnceThroughTheGemSpawnerAndIsNotOfferedAgain) {
  auto& spawner = Spawner();
  (void)spawner;
  Lorvane::Screens::ScreenLinks::Current().hasLeaderboardReward = [this] { return Leaderboard().CheckReward(); };
  Leaderboard().Data().SetPreviousWeekRank(2);
  // Stocks are read before the view opens, so the checks below compare gains and don't depend on
  // the starting amounts.
  const int gems = Player().GemBalance();
  const int addTime = Player().AddTimeItemCount();
  const int hint = Player().HintItemCount();
  auto* view = Open<Reward>(ViewType::LeaderboardReward);
  ASSERT_NE(view, nullptr);
  // The button comes last and only then takes a tap.
  EXPECT_EQ(view->buttonGroup->alpha(), 0);
  EXPECT_FALSE(view->getButton->Interactable());
  Wait(0.2f);
  EXPECT_GT(view->cupGroup->alpha(), 0);
  Settle();
  EXPECT_EQ(view->buttonGroup->alpha(), 1);
  ASSERT_TRUE(view->getButton->Interactable());

  Engine::Handle<Reward> alive(view);
  Tap(view->getButton);
  // Calling the handler directly bypasses the button's own state, so the view itself must refuse
  // the repeat. Paying twice would put 1600 in the cache.
  view->OnClickGetButton();  // a second tap before the view has gone
  EXPECT_TRUE(view->Collected());
  EXPECT_EQ(Leaderboard().Data().PreviousWeekRank(), 0);
  EXPECT_FALSE(Lorvane::Screens::ScreenLinks::Ask(Lorvane::Screens::ScreenLinks::Current().hasLeaderboardReward));
  // The gems fly: held in the cache, credited as they land.
  EXPECT_EQ(Player().GemCache(), 800);
  EXPECT_EQ(Player().GemBalance(), gems);
  // Items skip the flight and are credited at once, while the gem balance waits for the landing.
  EXPECT_EQ(Player().AddTimeItemCount(), addTime + 3);
  EXPECT_EQ(Player().HintItemCount(), hint + 3);
  Wait(4);
  EXPECT_EQ(Player().GemBalance(), gems + 800);
  EXPECT_EQ(Player().GemCache(), 0);
  EXPECT_FALSE(alive) << "collecting leaves the view";

  // Opened again (say by a stale prompt), there is nothing left to pay.
  auto* again = Open<Reward>(ViewType::LeaderboardReward);
  ASSERT_NE(again, nullptr);
  // Collecting set the stored rank to 0, so the reopened view has no place and hides its gems.
  EXPECT_EQ(again->Rank(), 0);
  EXPECT_FALSE(again->gem->activeSelf());
  Settle();
  again->OnClickGetButton();
  // Leaves time for a wrongly started payment to land before the balances are compared.
  Wait(2);
  EXPECT_EQ(Player().GemBalance(), gems + 800);
  EXPECT_EQ(Player().AddTimeItemCount(), addTime + 3);
}

TEST_F(LeaderboardRewardTest, BackCollectsTooSoNothingIsLost) {
  Leaderboard().Data().SetPreviousWeekRank(3);
  const int gems = Player().GemBalance();
  auto* view = Open<Reward>(ViewType::LeaderboardReward);
  Settle();
  Engine::Handle<Reward> alive(view);
  // Escape takes the same payment as the button: third place gives 500 gems and the stored rank is
  // cleared.
  view->EscapeKeyDown();
  Settle();
  EXPECT_FALSE(alive);
  EXPECT_EQ(Leaderboard().Data().PreviousWeekRank(), 0);
  EXPECT_EQ(Player().GemBalance(), gems + 500) << "without a spawner the gems are credited at once";
}
