// The achievement screen opened from scripted counts: the order and look of
// the rows, a claim paying its tier once and opening the next, the level-up
// after the second claim, and the go button.
#include <gtest/gtest.h>

#include "feature_fixture.h"
#include "screens/achievement/achievement_button.h"
#include "screens/achievement/achievement_item.h"
#include "screens/achievement/achievement_view_controller.h"

namespace {

using Lorvane::Screens::AchievementItem;
using Lorvane::Screens::AchievementViewController;
using Lorvane::Strategy::Achievement::AchievementLevelType;

class AchievementViewTest : public FeatureTest {
 protected:
  // The tests set their counts before this call, so the rows are built from them. The result can
  // be null, which each caller asserts against before using it.
  AchievementViewController* OpenScreen() {
    auto* view = Open<AchievementViewController>(ViewType::Achievement);
    Settle();
    return view;
  }
  // Runs the frames until the claim's animations have ended.
  void Finish(AchievementViewController* view) {
    // The screen may close while frames run. The handle then turns false and ends the loop, where
    // the raw pointer would be left dangling. The cap of 900 frames stops an endless animation
    // from hanging the test.
    Engine::Handle<AchievementViewController> handle(view);
    for (int i = 0; i < 900 && handle && handle->IsBusy(); ++i) Frame();
    Land();
    Settle();
  }
  // A missing text reads as empty, so a comparison fails with a message instead of crashing.
  static std::string Plain(const Engine::Handle<Engine::Text>& t) { return t ? t->text() : ""; }
  static std::vector<AchievementType> Order(AchievementViewController* view) {
    std::vector<AchievementType> out;
    for (AchievementItem* item : view->Items()) out.push_back(item->Type());
    return out;
  }
};

TEST_F(AchievementViewTest, RowsShowTheirTierClaimableFirstFinishedLast) {
  Achievement().AddLogin();       // 1 of 1: claimable
  Achievement().AddGem(600);      // 600 of 500: claimable
  Achievement().AddPassLevelNormal();
  Achievement().AddPassLevelNormal();  // 2 of 5
  Achievement().UpdateLeaderboard(850);  // 149 of 199
  // The collected flag is what makes the ladder finished. With 10 of 10 alone the row would look
  // like a tier waiting to be claimed.
  Info(AchievementType::AvatarFrame).SetIsCollected(true);  // a finished ladder
  Info(AchievementType::AvatarFrame).SetCurrent(10);
  Info(AchievementType::AvatarFrame).SetTarget(10);
  auto* view = OpenScreen();
  ASSERT_NE(view, nullptr);
  const auto order = Order(view);
  // This must be an assert, because the indexing below relies on the rows being there.
  ASSERT_EQ(order.size(), 10u);
  EXPECT_EQ(order[0], AchievementType::Gem);  // 600 of 500 leads 1 of 1
  EXPECT_EQ(order[1], AchievementType::Login);
  EXPECT_EQ(order.back(), AchievementType::AvatarFrame);

  AchievementItem* login = view->FindItem(AchievementType::Login);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->node().name(), "AchievementItem Login");
  // A full tier shows the claim button, an unfinished one the go button, and a finished ladder
  // only its done mark. The rows below go through the other two cases.
  EXPECT_TRUE(login->claimButton->node().activeSelf());
  EXPECT_FALSE(login->goButton->node().activeSelf());
  EXPECT_EQ(Plain(login->textReward), "\u00d710");
  EXPECT_EQ(Plain(login->textProgress), "1/1");
  EXPECT_EQ(Plain(login->textMessage), "Log in to the game for 1 days in total");

  AchievementItem* levels = view->FindItem(AchievementType::PassLevelNormal);
  EXPECT_TRUE(levels->goButton->node().activeSelf());
  EXPECT_FALSE(levels->claimButton->node().activeSelf());
  // 2 of 5 levels passed is 0.4.
  EXPECT_FLOAT_EQ(levels->progressBar->Progress(), 0.4f);
  EXPECT_EQ(Plain(levels->textMessage), "Pass 5 normal mode levels");

  AchievementItem* board = view->FindItem(AchievementType::Leaderboard);
  // A better rank is a smaller number, so progress is stored turned round: 850 as 149 and the goal
  // of 800 as 199, each pair adding up to 999. The row shows the ranks themselves.
  EXPECT_EQ(Plain(board->textProgress), "850(800)");
  EXPECT_EQ(Plain(board->textMessage), "Be in the top 800 of the leaderboard");

  AchievementItem* done = view->FindItem(AchievementType::AvatarFrame);
  EXPECT_TRUE(done->doneMark->activeSelf());
  EXPECT_FALSE(done->claimButton->node().activeSelf());
  EXPECT_FALSE(done->goButton->node().activeSelf());

  EXPECT_EQ(view->textLevelName->Key(), "Beginner");
  EXPECT_EQ(Plain(view->textProgress), "0/20");
}

TEST_F(AchievementViewTest, AClaimPaysOnceOpensTheNextTierAndTheSecondLevelsUp) {
  Achievement().AddLogin();
  Achievement().AddGem(600);
  const int before = Balance();
  auto* view = OpenScreen();
  ASSERT_NE(view, nullptr);

  AchievementItem* login = view->FindItem(AchievementType::Login);
  Tap(login->claimButton);
  EXPECT_TRUE(view->InputBlocked());
  Tap(login->claimButton);  // held: the row is on its way out
  Finish(view);
  EXPECT_FALSE(view->InputBlocked());
  EXPECT_EQ(Balance(), before + 10);  // the tier's 10, once
  // Gems on their way to the balance are owed through this cache. A rest left here would be
  // credited again at the next start.
  EXPECT_EQ(Player().GemCache(), 0);
  // Level points are separate from gems: this claim happens to give 10 of both, while the next one
  // pays 100 gems and fills the remaining 10 points.
  EXPECT_EQ(Achievement().GetAchievementLevelInfo().Current(), 10);
  EXPECT_EQ(Plain(view->textProgress), "10/20");
  // The next tier took the row's place: 1 of 2 days for 20 gems.
  AchievementItem* next = view->FindItem(AchievementType::Login);
  ASSERT_NE(next, nullptr);
  // The row is replaced, not refilled. `login` is only compared as an address here, since the old
  // row may be gone by now.
  EXPECT_NE(next, login);
  // The login count carries over into the new tier, so 1 of 1 becomes 1 of 2 and the row goes back
  // to its go button.
  EXPECT_EQ(Plain(next->textProgress), "1/2");
  EXPECT_EQ(Plain(next->textReward), "\u00d720");
  EXPECT_TRUE(next->goButton->node().activeSelf());
  EXPECT_EQ(view->Items().size(), 10u);

  // The second claim fills Beginner: the screen shows Trainee afterwards.
  Tap(view->FindItem(AchievementType::Gem)->claimButton);
  Finish(view);
  EXPECT_EQ(Achievement().GetAchievementLevelInfo().Type(), AchievementLevelType::Trainee);
  EXPECT_EQ(view->textLevelName->Key(), "Trainee");
  EXPECT_EQ(Plain(view->textProgress), "0/30");
  EXPECT_EQ(view->levelIcon->ContentType(), AchievementLevelType::Trainee);
  // After the level-up animation the new icon must sit in its proper place at full size, not where
  // the animation left it.
  EXPECT_EQ(view->levelIcon->node().parent(), view->levelIconPlace.Get());
  EXPECT_FLOAT_EQ(view->levelIcon->rectTransform().localScale().x, 1.0f);
  EXPECT_FALSE(view->InputBlocked());
  EXPECT_EQ(Balance(), before + 10 + 100);
  // The claimed gems count towards the gem achievement too.
  EXPECT_EQ(Plain(view->FindItem(AchievementType::Gem)->textProgress), "710/1000");
}

TEST_F(AchievementViewTest, GoClosesTheScreenAndStartsTheCurrentLevel) {
  AddNormalLevels(2);
  bool started = false;
  // The hook only records that the game view was asked for, so the start can be tested without
  // opening that screen.
  Lorvane::Game::GameplayLinks::Current().changeView = [&started](ViewType type, bool, const std::string&) {
    if (type == ViewType::Game) started = true;
  };
  auto* view = OpenScreen();
  ASSERT_NE(view, nullptr);
  // The tap closes the screen, so `view` must not be used afterwards; the handle tells whether it
  // has gone.
  Engine::Handle<AchievementViewController> handle(view);
  Tap(view->FindItem(AchievementType::PassLevelNormal)->goButton);
  Settle();
  EXPECT_TRUE(started);
  EXPECT_TRUE(Game().IsPlaying());
  EXPECT_FALSE(handle);
}

TEST_F(AchievementViewTest, TheHomeBadgeFollowsWhatCanBeClaimed) {
  Engine::Node& root = Root("Home");
  Engine::Node& badge = root.AddChild("Badge");
  auto& button = root.AddComponent<Lorvane::Screens::AchievementButton>();
  // The button is built by hand here, so its badge has to be linked before the first Settle.
  button.badge = Engine::Handle<Engine::Node>(&badge);
  Settle();
  EXPECT_FALSE(button.IsBadgeShown());
  Achievement().AddLogin();
  Settle();
  EXPECT_TRUE(button.IsBadgeShown());
  EXPECT_FLOAT_EQ(badge.rectTransform().localScale().x, 1.0f);
  // This claims the only full tier without the achievement screen. The next login tier stands at 1
  // of 2, so nothing is left to claim and the badge shrinks to scale 0.
  ASSERT_TRUE(Achievement().TryComplete(AchievementType::Login));
  Settle();
  EXPECT_FALSE(button.IsBadgeShown());
  EXPECT_FLOAT_EQ(badge.rectTransform().localScale().x, 0.0f);
}

}  // namespace
