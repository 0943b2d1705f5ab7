// The rewarded-video stand-in: a watch of 5 s of game time grants, closing
// early does not, `ads_fill` false means no video, and a button hears only
// the end of the video it asked for.
#include <gtest/gtest.h>

#include "result_fixture.h"
#include "services/ads/local_reward_video.h"
#include "services/ads/reward_video_button.h"
#include "services/ads/reward_video_overlay.h"
#include "ui/button_controller.h"

using Lorvane::Ads::LocalRewardVideo;
using Lorvane::Ads::RewardRequestSource;
using Lorvane::Ads::RewardVideo;
using Lorvane::Ads::RewardVideoButton;

// Runs a local video on game time and checks what its end reports, and to whom. SetUp puts the
// fixture's own player behind the static RewardVideo calls and gives its overlay a root node.
// Tests then ask for a video through RewardVideo::Show with a callback, or through a button and
// its signals, and pass frames until the end arrives.
class RewardVideoTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    Engine::Node& top = Root("Top");
    // The lambda refers to the node itself, so "Top" must stay in the scene while an overlay can
    // still be asked for.
    video.SetOverlayParent([&top] { return &top; });
    RewardVideo::Install(&video);
  }
  // Adding 0.5 rounds to the nearest frame; a product just under a whole number would otherwise
  // lose one.
  static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  RewardVideoButton& AddButton(const std::string& name, RewardRequestSource source) {
    Engine::Node& n = Root(name);
    n.AddComponent<Lorvane::UI::ButtonController>();
    auto& b = n.AddComponent<RewardVideoButton>();
    b.requestSource = source;
    return b;
  }
  LocalRewardVideo video;
};

TEST_F(RewardVideoTest, AWatchOfFiveSecondsGrantsAndClosingEarlyDoesNot) {
  std::vector<bool> ends;
  RewardVideo::Show(RewardRequestSource::GameIcon, [&](bool finished) { ends.push_back(finished); });
  ASSERT_TRUE(video.IsShowing());
  ASSERT_NE(video.Overlay(), nullptr);
  EXPECT_FALSE(video.IsRewardVideoLoaded());
  // 294 frames, just short of 5 s; the next 12 make 306, or 5.1 s.
  Wait(4.9f);
  EXPECT_TRUE(ends.empty());
  Wait(0.2f);
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_FALSE(video.IsShowing());

  RewardVideo::Show(RewardRequestSource::GameIcon, [&](bool finished) { ends.push_back(finished); });
  Wait(2);
  video.Overlay()->Close();
  Frame();
  EXPECT_EQ(ends, (std::vector<bool>{true, false}));
  // A new video is ready at once.
  EXPECT_TRUE(RewardVideo::IsLoaded());
}

TEST_F(RewardVideoTest, NoFillMeansNoVideo) {
  Lorvane::Platform::Settings::Set(LocalRewardVideo::fillSetting, "false");
  EXPECT_FALSE(RewardVideo::IsLoaded());
  std::vector<bool> ends;
  RewardVideo::Show(RewardRequestSource::GameIcon, [&](bool finished) { ends.push_back(finished); });
  // No frame has run since Show, so the refusal must arrive inside the call itself.
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_FALSE(video.IsShowing());

  auto& button = AddButton("Button", RewardRequestSource::LevelComplete);
  int notLoaded = 0, clickedNotLoaded = 0;
  auto a = button.onRewardVideoNotLoaded().Connect([&] { ++notLoaded; });
  auto b = button.onClickVideoNotLoaded().Connect([&] { ++clickedNotLoaded; });
  // One frame is enough for the button to report the missing video without a click; the click has
  // a signal of its own.
  Frame();
  EXPECT_EQ(notLoaded, 1);
  button.Click();
  EXPECT_EQ(clickedNotLoaded, 1);
  EXPECT_FALSE(video.IsShowing());
}

TEST_F(RewardVideoTest, OnlyTheButtonThatAskedIsPaid) {
  // Both buttons use the same source, so the source alone cannot tell which of them to pay.
  auto& first = AddButton("First", RewardRequestSource::FailedTryAgain);
  auto& second = AddButton("Second", RewardRequestSource::FailedTryAgain);
  int firstPaid = 0, secondPaid = 0;
  auto a = first.onRewardVideoCloseAndFinish().Connect([&] { ++firstPaid; });
  auto b = second.onRewardVideoCloseAndFinish().Connect([&] { ++secondPaid; });
  Frame();
  first.Click();
  EXPECT_TRUE(first.IsWaitingForVideo());
  Wait(5.2f);
  Frames(2);
  EXPECT_EQ(firstPaid, 1);
  EXPECT_EQ(secondPaid, 0);
}
