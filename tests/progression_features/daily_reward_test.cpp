/*
 * Drives the daily reward manager with a settable clock, in-memory data and a small wallet, and
 * checks the stored ladder day, the wallet and the view data built for the pop-up. The manager
 * reaches all of these through links, so a test can change them between calls. The usual order is
 * Enable, a clock start, a visit to the home screen and then a collect. Gems enter the cache when
 * a step opens, CollectReward takes them out and returns the amount, and the test passes that
 * amount to Fly to credit it.
 */
#include <gtest/gtest.h>

#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/daily_reward/daily_reward_view_data.h"
#include "progression_test_support.h"
#include "storage/storage_datas/daily_reward_data.h"

namespace {

using namespace ProgressionTest;
using Lorvane::Configure::Configures::DailyRewardConfigure;
using Lorvane::Configure::Configures::DailyRewardInfo;
using Lorvane::Strategy::DailyReward::DailyRewardManager;
using Lorvane::Strategy::DailyReward::DailyRewardType;
using Lorvane::Strategy::DailyReward::DailyRewardViewData;
using CollectState = DailyRewardManager::CollectState;
using ViewType = Lorvane::UI::View::ViewType;

// The seven steps pay 10 * day + 40 gems: 50 on day 1, 60 on day 2, up to 110 on day 7. A step's
// type is its day minus one, which Step() relies on. A smaller resetDay does not shorten the list;
// Ladder(5) still has seven steps.
DailyRewardConfigure Ladder(int resetDay = 7) {
  std::vector<DailyRewardInfo> steps;
  for (int day = 1; day <= 7; ++day) steps.emplace_back(static_cast<DailyRewardType>(day - 1), day, 10 * day + 40);
  return DailyRewardConfigure(resetDay, steps);
}

// The wallet as the player manager keeps it: the cache of gems still owed,
// credited to the balance at a start and by each gem icon that lands.
struct Wallet {
  int balance = 0;
  int cache = 0;
  // Moves the whole debt in one go: a cache of 50 and a balance of 0 become 0 and 50. Calling it
  // again adds nothing, as the cache is then empty.
  void Start() {
    const int owed = cache;
    cache = 0;
    balance += owed;
  }
  // The two cache lines cancel out, so a flight leaves gems owed for other steps alone and only
  // the balance grows. The flown gems must already be out of the cache, or the next Start() would
  // credit them a second time.
  void Fly(int gems) {  // the spawner puts the reward back and credits it on arrival
    cache += gems;
    cache -= gems;
    balance += gems;
  }
};

// The manager is declared last and so destroyed first, while the clock, data and wallet its links
// point to still exist.
class DailyRewardTest : public ::testing::Test {
 protected:
  void SetUp() override { Wire(manager); }

  // Every manager wired here shares the fixture's data, wallet and clock, which lets a second one
  // play the restarted app on the same stored state. Initialize() comes last so that the links are
  // in place when it runs.
  void Wire(DailyRewardManager& m) {
    m.links.dailyRewardData = [this] { return &data; };
    m.links.configure = [this] { return &configure; };
    m.links.gemCache = [this] { return wallet.cache; };
    m.links.setGemCache = [this](int v) { wallet.cache = v; };
    m.links.addLogin = [this] { ++logins; };
    m.links.openView = [this](ViewType v) { opened.push_back(v); };
    m.links.timeChanged = [this] { return &clock.onTimeChanged; };
    m.Initialize();
  }
  // The home screen: the pop-up comes once a day after the first game.
  bool VisitHome(DailyRewardManager& m) {
    // A false return means no pop-up was due, and then nothing is shown or stored by this helper.
    if (!m.CheckDailyReward()) return false;
    m.ShowDailyReward();
    return true;
  }
  // Returns 0 when no button can be collected, which cannot be mistaken for a step because days
  // start at 1. The collectable value also serves as the index into the buttons, so it is read
  // only after the check.
  int CollectableDay(DailyRewardManager& m) {
    const auto view = DailyRewardViewData::Build(m);
    if (!view.collectable) return 0;
    return view.buttons[static_cast<int>(*view.collectable)].day;
  }
  DailyRewardInfo Step(DailyRewardManager& m, int day) {
    DailyRewardInfo info;
    // EXPECT is used because ASSERT needs a function returning void; after a failed lookup the
    // test goes on with a default info.
    EXPECT_TRUE(m.TryGetDailyReawrdInfo(static_cast<DailyRewardType>(day - 1), info));
    return info;
  }

  FeatureClock clock;
  Lorvane::Storage::StorageDatas::DailyRewardData data;
  DailyRewardConfigure configure = Ladder();
  Wallet wallet;
  int logins = 0;
  std::vector<ViewType> opened;
  DailyRewardManager manager;
};

TEST_F(DailyRewardTest, NoPopupBeforeTheFirstGameThenStepOneTheSameDay) {
  // The clock starts before Enable() here, so the first refusal comes from the missing first game
  // and not from a missing day.
  clock.Start(FeatureClock::Local(2026, 5, 4, 9));
  EXPECT_FALSE(VisitHome(manager));
  manager.Enable();  // back from the first game
  ASSERT_TRUE(VisitHome(manager));
  EXPECT_EQ(CollectableDay(manager), 1);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(opened, std::vector<ViewType>{ViewType::DailyReward});
  EXPECT_FALSE(VisitHome(manager));  // once a day
}

TEST_F(DailyRewardTest, TheLadderMovesOneStepPerPopupDayWhateverWasSkipped) {
  manager.Enable();
  clock.Start(FeatureClock::Local(2026, 5, 1, 9));
  // Each pair is the days to advance and the step expected then. The dates visited are May 1, 5, 6
  // and 5 again: a gap of four days moves the ladder by one step, and a clock set back still
  // counts as a new day.
  const std::pair<int, int> visits[] = {{0, 1}, {4, 2}, {1, 3}, {-1, 4}};  // day 1, day 5, day 6, clock back a day
  for (auto [advance, step] : visits) {
    clock.AdvanceDays(advance);
    ASSERT_TRUE(VisitHome(manager)) << "step " << step;
    EXPECT_EQ(data.RewardDay(), step);
    // GetCollectState takes the day, counted from 1, not the zero-based type.
    EXPECT_EQ(manager.GetCollectState(step), CollectState::CanCollect);
  }
}

TEST_F(DailyRewardTest, AfterTheResetDayTheLadderStartsAgain) {
  manager.Enable();
  clock.Start(FeatureClock::Local(2026, 5, 1, 9));
  for (int day = 1; day <= 7; ++day) {
    ASSERT_TRUE(VisitHome(manager));
    wallet.Fly(manager.CollectReward(Step(manager, day)));
    // Advancing at the end of each round leaves the clock on May 8, so the visit after the loop is
    // the eighth day.
    clock.AdvanceDays(1);
  }
  ASSERT_TRUE(VisitHome(manager));
  EXPECT_EQ(data.RewardDay(), 1);
  const auto view = DailyRewardViewData::Build(manager);
  EXPECT_EQ(view.buttons[0].state, CollectState::CanCollect);
  // The marks of the finished round must be gone too, or steps 2 to 7 would still read as
  // collected.
  for (int b = 1; b < 7; ++b) EXPECT_EQ(view.buttons[b].state, CollectState::CanNotCollect) << b;
}

TEST_F(DailyRewardTest, AShortenedLadderRestartsInsteadOfStalling) {
  data.SetRewardDay(7);
  // The stored day 7 is already past the new reset day 5, so a test for having just reached 5
  // would never match. The manager sees the new ladder because its link returns the address of
  // this member.
  configure = Ladder(5);
  manager.Enable();
  clock.Start(FeatureClock::Local(2026, 5, 1, 9));
  ASSERT_TRUE(VisitHome(manager));
  EXPECT_EQ(data.RewardDay(), 1);
  EXPECT_EQ(CollectableDay(manager), 1);
}

TEST_F(DailyRewardTest, CollectingPaysTheStepOnceThroughTheFlight) {
  manager.Enable();
  clock.Start(FeatureClock::Local(2026, 5, 1, 9));
  ASSERT_TRUE(VisitHome(manager));
  const DailyRewardInfo step = Step(manager, 1);
  EXPECT_EQ(wallet.cache, step.GemCount());  // owed from the moment it became collectable

  const int gems = manager.CollectReward(step);
  EXPECT_EQ(gems, step.GemCount());
  EXPECT_EQ(wallet.cache, 0);
  wallet.Fly(gems);
  // A repeated collect returns 0, so a second tap has nothing to fly. The balance stays at the 50
  // gems of day 1.
  EXPECT_EQ(manager.CollectReward(step), 0);
  EXPECT_EQ(wallet.balance, step.GemCount());
  EXPECT_EQ(manager.GetCollectState(1), CollectState::Collected);
}

TEST_F(DailyRewardTest, TheVideoTriplesTheStep) {
  manager.Enable();
  clock.Start(FeatureClock::Local(2026, 5, 1, 9));
  ASSERT_TRUE(VisitHome(manager));
  const DailyRewardInfo step = Step(manager, 1);  // 50 gems
  const auto view = DailyRewardViewData::Build(manager);
  EXPECT_EQ(view.videoCaption, "+150");

  // The bonus is only the extra part: 100 on top of the step's own 50 makes the 150 of the
  // caption. Ten icons then carry 10 gems each.
  const int bonus = DailyRewardViewData::VideoBonus(step.GemCount());
  EXPECT_EQ(DailyRewardViewData::SplitGems(bonus, 10), std::vector<int>(10, 10));
  wallet.Fly(bonus);
  wallet.Fly(manager.CollectReward(step));
  EXPECT_EQ(wallet.balance, 3 * step.GemCount());
  EXPECT_EQ(wallet.cache, 0);
}

TEST_F(DailyRewardTest, SplittingKeepsTheRemainderOnTheLastIcon) {
  // 110 over ten icons is 11 each with nothing left over. 7 over five is 1 each with 2 left, so
  // the last icon carries 3. Zero icons give an empty list instead of a division by zero.
  EXPECT_EQ(DailyRewardViewData::SplitGems(110, 10), std::vector<int>(10, 11));
  EXPECT_EQ(DailyRewardViewData::SplitGems(7, 5), (std::vector<int>{1, 1, 1, 1, 3}));
  EXPECT_TRUE(DailyRewardViewData::SplitGems(7, 0).empty());
}

TEST_F(DailyRewardTest, AStepLeftOpenByAnEndedAppIsPaidExactlyOnce) {
  manager.Enable();
  clock.Start(FeatureClock::Local(2026, 5, 1, 9));
  ASSERT_TRUE(VisitHome(manager));
  const int owed = Step(manager, 1).GemCount();

  // The app ends with the pop-up open; the next start credits the cache.
  wallet.Start();
  EXPECT_EQ(wallet.balance, owed);
  DailyRewardManager restarted;
  Wire(restarted);
  EXPECT_EQ(restarted.GetCollectState(1), CollectState::CanCollect);

  // Closing the next pop-up collects the first collectable button: the old step.
  clock.AdvanceDays(1);
  ASSERT_TRUE(VisitHome(restarted));
  EXPECT_EQ(CollectableDay(restarted), 1);
  // Start() has already paid step 1, so collecting it only closes it. The cache now holds the 60
  // gems of step 2, and the zero shows that the old step is not paid out of them.
  EXPECT_EQ(restarted.CollectReward(Step(restarted, 1)), 0);
  EXPECT_EQ(restarted.GetCollectState(1), CollectState::Collected);
  EXPECT_EQ(wallet.balance, owed);

  // Today's step is paid as usual.
  EXPECT_EQ(CollectableDay(restarted), 2);
  wallet.Fly(restarted.CollectReward(Step(restarted, 2)));
  // 50 from the restart and 60 from today's step make 110.
  EXPECT_EQ(wallet.balance, owed + Step(restarted, 2).GemCount());
  EXPECT_EQ(wallet.cache, 0);
}

TEST_F(DailyRewardTest, ButtonsFollowTheirStepState) {
  manager.Enable();
  clock.Start(FeatureClock::Local(2026, 5, 1, 9));
  ASSERT_TRUE(VisitHome(manager));
  manager.CollectReward(Step(manager, 1));
  clock.AdvanceDays(1);
  ASSERT_TRUE(VisitHome(manager));
  const auto view = DailyRewardViewData::Build(manager);
  const auto& collected = view.buttons[0];
  EXPECT_FALSE(collected.tappable);
  EXPECT_FALSE(collected.iconAndValue);
  EXPECT_TRUE(collected.collectedMark);
  const auto& open = view.buttons[1];
  EXPECT_TRUE(open.tappable);
  EXPECT_TRUE(open.highlight);
  // The text is a multiplication sign followed by 60, the gems of day 2; the escape ends after its
  // four hex digits.
  EXPECT_EQ(open.valueText, "\u00d760");
  EXPECT_EQ(open.dayInsert, "<color=\"#e6f944\">2</color>");
  const auto& later = view.buttons[2];
  EXPECT_FALSE(later.tappable);
  EXPECT_TRUE(later.iconAndValue);
  EXPECT_FALSE(later.collectedMark);
}

}  // namespace
