// The login reward pop-up opened from a scripted ladder: what each button
// shows, and that a step is paid exactly once whichever way it is taken.
#include <gtest/gtest.h>

#include "feature_fixture.h"
#include "screens/daily_reward/daily_reward_button.h"
#include "screens/daily_reward/daily_reward_view_controller.h"
#include "storage/storage_datas/daily_reward_data.h"

namespace {

using Lorvane::Screens::DailyRewardButton;
using Lorvane::Screens::DailyRewardViewController;
using State = DailyRewardButton::State;

class DailyRewardViewTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    if (HasFatalFailure()) return;
    DailyReward().links.openView = [](ViewType type) { Lorvane::Screens::ScreenUtility::EnterView(type); };
    DailyReward().Enable();
  }
  // Today's pop-up as the home screen opens it: the next step becomes
  // collectable (its gems owed through the cache) and the view opens.
  DailyRewardViewController* ShowToday() {
    DailyReward().SetIsCanShowPopup(true);
    EXPECT_TRUE(DailyReward().CheckDailyReward());
    DailyReward().ShowDailyReward();
    return Shown();
  }
  DailyRewardViewController* Shown() {
    auto* view = dynamic_cast<DailyRewardViewController*>(Views().CurrentViewElementController());
    EXPECT_NE(view, nullptr);
    Settle();
    return view;
  }
  static DailyRewardButton& Button(DailyRewardViewController* view, int day) {
    return *view->buttons[static_cast<std::size_t>(day - 1)];
  }
  static std::string Plain(const Engine::Handle<Engine::Text>& t) { return t ? t->text() : ""; }
  Lorvane::Storage::StorageDatas::DailyRewardData& Data() { return *DailyReward().DailyRewardData(); }
};

TEST_F(DailyRewardViewTest, ShowsTheLadderWithTodaysStepCollectable) {
  Data().SetRewardDay(1);
  Data().CollectMap()[1] = CollectState::Collected;
  auto* view = ShowToday();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Top(), ViewType::DailyReward);
  EXPECT_EQ(Button(view, 1).ButtonState(), State::Collected);
  EXPECT_EQ(Button(view, 2).ButtonState(), State::CanCollect);
  for (int day = 3; day <= 7; ++day) EXPECT_EQ(Button(view, day).ButtonState(), State::CanNotCollect) << day;
  EXPECT_EQ(view->CollectableButton(), &Button(view, 2));
  // Looks follow the state: only the open step is tappable and lit.
  EXPECT_TRUE(Button(view, 2).button->Interactable());
  EXPECT_TRUE(Button(view, 2).highlight->activeSelf());
  EXPECT_FALSE(Button(view, 3).button->Interactable());
  EXPECT_TRUE(Button(view, 1).collectedMark->activeSelf());
  EXPECT_FALSE(Button(view, 1).icon->activeSelf());
  EXPECT_EQ(Plain(Button(view, 2).textValue), "\u00d740");
  EXPECT_EQ(Button(view, 2).textDay->InsertValues(), std::vector<std::string>{"<color=\"#e6f944\">2</color>"});
  EXPECT_EQ(Plain(view->textVideo), "+120");
  EXPECT_EQ(view->textReward->InsertValues(), std::vector<std::string>{"3\u00d7"});
  EXPECT_EQ(view->textReward->Text()->text(), "3\u00d7 Reward");
  // The close element waits three seconds.
  EXPECT_FALSE(Active(view->closeUIController));
  Wait(3.2f);
  Settle();
  EXPECT_TRUE(Active(view->closeUIController));
}

TEST_F(DailyRewardViewTest, EachWayOfTakingTheStepPaysItOnce) {
  enum class Way { TapStep, CollectButton, Close, BackKey };
  for (Way way : {Way::TapStep, Way::CollectButton, Way::Close, Way::BackKey}) {
    SCOPED_TRACE(static_cast<int>(way));
    const int before = Balance();
    auto* view = ShowToday();
    ASSERT_NE(view, nullptr);
    const int day = Data().RewardDay();
    const int gems = Button(view, day).Info().GemCount();
    Engine::Handle<DailyRewardViewController> handle(view);
    switch (way) {
      case Way::TapStep: Tap(Button(view, day).button); break;
      case Way::CollectButton: Tap(view->collectButton); break;
      case Way::Close: Tap(view->closeButton); break;
      case Way::BackKey: view->EscapeKeyDown(); break;
    }
    // A second tap on the way out pays nothing.
    if (handle) Tap(Button(view, day).button);
    if (handle) view->EscapeKeyDown();
    Land();
    Settle();
    EXPECT_EQ(Balance(), before + gems);
    EXPECT_EQ(Player().GemCache(), 0);
    EXPECT_EQ(DailyReward().GetCollectState(day), CollectState::Collected);
    EXPECT_FALSE(handle);
  }
}

TEST_F(DailyRewardViewTest, AWatchedVideoTriplesAndAClosedOneGivesNothingExtra) {
  const int before = Balance();
  auto* view = ShowToday();
  ASSERT_NE(view, nullptr);
  Engine::Handle<DailyRewardViewController> handle(view);
  const int gems = Button(view, 1).Info().GemCount();

  // Closed early: no bonus, the step is still there to take.
  Tap(view->videoButton);
  ASSERT_TRUE(video.IsShowing());
  ASSERT_NE(video.Overlay(), nullptr);
  video.Overlay()->Close();
  Wait(0.6f);
  Land();
  EXPECT_EQ(Balance(), before);
  EXPECT_TRUE(handle);
  EXPECT_EQ(DailyReward().GetCollectState(1), CollectState::CanCollect);
  EXPECT_TRUE(view->interactableArea->blocksRaycasts());

  // Watched to the end: twice the step from the video, then the step.
  Tap(view->videoButton);
  WatchVideo();
  Land();
  Settle();
  EXPECT_EQ(Balance(), before + 3 * gems);
  EXPECT_EQ(Player().GemCache(), 0);
  EXPECT_EQ(DailyReward().GetCollectState(1), CollectState::Collected);
  EXPECT_FALSE(handle);
}

TEST_F(DailyRewardViewTest, ClosingUnderTheVideoWaitsForIt) {
  const int before = Balance();
  auto* view = ShowToday();
  ASSERT_NE(view, nullptr);
  const int gems = Button(view, 1).Info().GemCount();
  Tap(view->videoButton);
  view->EscapeKeyDown();  // the back key reaches the pop-up under the video
  EXPECT_EQ(DailyReward().GetCollectState(1), CollectState::CanCollect);
  WatchVideo();
  Land();
  EXPECT_EQ(Balance(), before + 3 * gems);
}

TEST_F(DailyRewardViewTest, AStepLeftOpenByAnEndedAppIsSettledWithoutPayingAgain) {
  // The state a new process finds: step 1 collectable, its gems already
  // credited from the cache at this start.
  Data().SetRewardDay(1);
  Data().CollectMap()[1] = CollectState::CanCollect;
  const int before = Balance();
  ASSERT_TRUE(Views().EnterView(ViewType::DailyReward));
  auto* view = Shown();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->CollectableButton(), &Button(view, 1));
  Tap(view->closeButton);
  Land();
  Settle();
  EXPECT_EQ(Balance(), before);
  EXPECT_EQ(Player().GemCache(), 0);
  EXPECT_EQ(DailyReward().GetCollectState(1), CollectState::Collected);

  // The next day's step is paid as usual.
  auto* next = ShowToday();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->CollectableButton(), &Button(next, 2));
  const int gems = Button(next, 2).Info().GemCount();
  Tap(Button(next, 2).button);
  Land();
  EXPECT_EQ(Balance(), before + gems);
}

}  // namespace
