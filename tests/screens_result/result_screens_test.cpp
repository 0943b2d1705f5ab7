// The win, failure and recovery screens in the real view system: what each
// variant shows, the rewards they pay, the skip offer, and the recovery's
// countdown and payment.
#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "screens/result/failed_view_controller.h"
#include "screens/result/question_panel.h"
#include "screens/result/recovery_view_controller.h"
#include "screens/result/result_rating_widget.h"
#include "screens/result/result_streak_widget.h"
#include "screens/result/win_view_controller.h"

using Lorvane::Screens::FailedViewController;
using Lorvane::Screens::RecoveryViewController;
using Lorvane::Screens::WinViewController;

// Plays levels to a win or a loss, opens the screen that follows and works it like a player, by
// taps, video playback and waiting. The checks then read the widgets, the gem total, the streak
// and the view on top. Order matters: the run has to be finished and the records prepared before
// the view opens, since the screen reflects what the run left behind. Play with no question number
// wins the level, while a number, counted from zero, names the question that is lost. Video
// availability is a setting, written before the view opens.
class WinScreenTest : public ScreenTest {};

// Follows a first pass through a level from the reveal to the next level. The video reward can be
// taken once: its panel is gone afterwards, while the level button stays usable.
TEST_F(WinScreenTest, NormalShowsRatingAnswersStreakAndPaysTheVideo) {
  AddNormalLevels(5);
  Play(GameMode::Normal);
  Streak().Win();  // as the game screen counts it
  auto* win = Open<WinViewController>(ViewType::Win);
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->IsNormalVariant());
  Reveal();
  EXPECT_EQ(win->textLevel->text(), "Level 1");
  ASSERT_TRUE(win->ratingWidget);
  EXPECT_TRUE(win->ratingWidget->node().activeInHierarchy());
  EXPECT_FALSE(win->ratingWidget->textTotal->text().empty());
  ASSERT_EQ(win->questionPanels.size(), 3u);
  // The fixture's answers carry the level and question index, so level 0 yields A0.0, A0.1 and
  // A0.2. Finding the answer and no underscores shows that the blank was filled in rather than the
  // answer merely added to the text.
  for (int q = 0; q < 3; ++q) {
    const std::string answer = "A0." + std::to_string(q);
    EXPECT_NE(win->questionPanels[q]->textQuestion->text().find(answer), std::string::npos) << q;
    EXPECT_EQ(win->questionPanels[q]->textQuestion->text().find("____"), std::string::npos) << q;
  }
  EXPECT_EQ(win->winningStreak->Count(), 1);
  EXPECT_TRUE(Active(win->rewardUIController));
  EXPECT_TRUE(Active(win->levelUIController));
  EXPECT_FALSE(win->ClicksBlocked());

  // Balance and cache are summed here and in the other reward checks, so the result does not
  // depend on whether the gems have already moved from one to the other.
  const int before = Player().GemBalance() + Player().GemCache();
  Tap(win->videoButton1);
  WatchVideo();
  Settle();
  EXPECT_EQ(Player().GemBalance() + Player().GemCache(), before + 60);
  EXPECT_FALSE(win->rewardUIController->node().activeSelf());

  // Next starts the level after.
  Tap(win->levelButton);
  Settle();
  EXPECT_EQ(Game().CurrentLevelIndex(), 1);
}

// Closing the overlay after two seconds must leave the total unchanged and the offer open. Clicks
// have to be released as well, or the player would be stuck on this screen.
TEST_F(WinScreenTest, AVideoClosedEarlyPaysNothing) {
  AddNormalLevels(2);
  Play(GameMode::Normal);
  auto* win = Open<WinViewController>(ViewType::Win);
  Reveal();
  const int before = Player().GemBalance() + Player().GemCache();
  Tap(win->videoButton1);
  Wait(2);
  video.Overlay()->Close();
  Settle();
  EXPECT_EQ(Player().GemBalance() + Player().GemCache(), before);
  EXPECT_TRUE(Active(win->rewardUIController));
  EXPECT_FALSE(win->ClicksBlocked());
}

TEST_F(WinScreenTest, ReplayedLevelShowsNoRatingStreakOrVideo) {
  AddNormalLevels(3);
  Play(GameMode::Normal);
  // The first run passed level 0, so going back to it makes the second run a replay. IsNewLevel is
  // asserted before opening because the hidden widgets below depend on it.
  Player().SetCurrentLevel(GameMode::Normal, 0);
  Play(GameMode::Normal);
  ASSERT_FALSE(Game().IsNewLevel());
  auto* win = Open<WinViewController>(ViewType::Win);
  Reveal();
  EXPECT_FALSE(win->ratingWidget->node().activeInHierarchy());
  EXPECT_FALSE(win->rewardUIController->node().activeSelf());
  EXPECT_FALSE(win->winningStreak->node().activeInHierarchy());
  EXPECT_TRUE(Active(win->levelUIController));
}

TEST_F(WinScreenTest, RiddlesShowsTheAnswerWithoutRating) {
  AddRiddle(0, "I have keys but open no locks.", "PIANO", "PIANOXYZ");
  Play(GameMode::Riddles);
  // The style string picks the variant: "Riddles" gives one without a rating widget, so that
  // pointer is empty and must be tested before use.
  auto* win = Open<WinViewController>(ViewType::Win, "Riddles");
  ASSERT_NE(win, nullptr);
  EXPECT_FALSE(win->IsNormalVariant());
  Reveal();
  EXPECT_FALSE(win->ratingWidget);
  ASSERT_FALSE(win->questionPanels.empty());
  EXPECT_EQ(win->questionPanels[0]->textAnswer->text(), "\"PIANO\"");
  // Progress counts the level just passed within its chapter of four: index 0 reads 1/4 and fills
  // the bar to 0.25.
  EXPECT_EQ(win->textProgress->text(), "1/4");
  // The four-step chapter bar has moved on by the level just passed.
  ASSERT_TRUE(win->winningStreakChapterProgress);
  EXPECT_FLOAT_EQ(win->winningStreakChapterProgress->Fill(), 0.25f);
  EXPECT_TRUE(Active(win->levelUIController));
}

// Index 3 is the fourth level of the chapter, so passing it fills the bar and releases the gift.
// Without a video 60 gems are paid with no tap; with one the total is 180, three times as much.
TEST_F(WinScreenTest, ChapterGiftIsSixtyGemsOrOneHundredEightyWithTheVideo) {
  for (bool withVideo : {false, true}) {
    SCOPED_TRACE(withVideo ? "video" : "no video");
    Lorvane::Platform::Settings::Set(Lorvane::Ads::LocalRewardVideo::fillSetting, withVideo ? "true" : "false");
    for (int i = 0; i < 4; ++i) AddRiddle(i, "Riddle {0}", "CAT", "CATXYZ");
    Player().GetLevelData(GameMode::Riddles) = {};
    Player().GetLevelData(GameMode::Riddles).unlockLevel = 3;
    Player().GetLevelData(GameMode::Riddles).currentLevel = 3;
    Play(GameMode::Riddles);
    ASSERT_EQ(Game().CurrentLevelIndex(), 3);
    const int before = Player().GemBalance() + Player().GemCache();
    auto* win = Open<WinViewController>(ViewType::Win, "Riddles");
    // With a video on offer the choice has to be made before Reveal. The loop gives the panel up
    // to 600 frames to appear and stops as soon as it does; the assertion then catches a panel
    // that never came.
    if (withVideo) {
      // The gift waits for the player's choice.
      for (int i = 0; i < 600 && !Active(win->rewardUIController2); ++i) Frame();
      ASSERT_TRUE(Active(win->rewardUIController2));
      Tap(win->videoButton2);
      WatchVideo();
    }
    Reveal();
    EXPECT_EQ(win->textProgress->text(), "4/4");
    // The full bar gives way to the gift.
    EXPECT_FLOAT_EQ(win->winningStreakChapterProgress->Fill(), 1.0f);
    EXPECT_FLOAT_EQ(win->winningStreakChapterProgress->content->alpha(), 0.0f);
    EXPECT_EQ(Player().GemBalance() + Player().GemCache(), before + (withVideo ? 180 : 60));
    EXPECT_TRUE(Active(win->levelUIController));
    // The nodes and cached views of this pass go before the fixture is rebuilt, so the second pass
    // cannot meet a screen from the first. TearDown comes before SetUp, which leaves the fixture
    // ready for the next pass and for the framework's own final TearDown.
    Engine::Scene::Current().Clear();
    Views().ClearCache();
    ScreenTest::TearDown();
    ScreenTest::SetUp();
  }
}

TEST_F(WinScreenTest, LastLevelLeadsToAllComplete) {
  // With a single level in the mode, passing index 0 finishes it. The title then reads "Complete"
  // instead of a level number, and the level button leads to AllComplete rather than to another
  // run.
  normalCount = 1;
  AddNormalLevels(1);
  Play(GameMode::Normal);
  auto* win = Open<WinViewController>(ViewType::Win);
  Reveal();
  EXPECT_TRUE(win->IsShowLevelComplete());
  EXPECT_EQ(win->textLevel->text(), "Complete");
  Tap(win->levelButton);
  Settle();
  EXPECT_EQ(Top(), ViewType::AllComplete);
}

class FailedScreenTest : public ScreenTest {};

TEST_F(FailedScreenTest, SkipIsOfferedOnlyAfterThreeFailuresOfTheUnlockLevel) {
  AddNormalLevels(3);
  struct Case {
    int failuresBefore;
    bool replay;
    bool skip;
  };
  // The loss played below is added to failuresBefore: 1 becomes 2 and gives no skip, 2 becomes 3
  // and does. The last case has failures to spare, but it plays level 0 while level 1 is the
  // unlock level, so no skip appears.
  for (const Case c : {Case{0, false, false}, Case{1, false, false}, Case{2, false, true}, Case{5, true, false}}) {
    SCOPED_TRACE(std::to_string(c.failuresBefore) + (c.replay ? " replay" : ""));
    auto& data = Player().GetLevelData(GameMode::Normal);
    data = {};
    data.unlockLevel = 1;
    data.currentLevel = c.replay ? 0 : 1;
    data.unlockLevelFailCount = c.failuresBefore;
    Play(GameMode::Normal, 0);
    auto* failed = Open<FailedViewController>(ViewType::Failed);
    Reveal();
    EXPECT_EQ(failed->IsSkip(), c.skip);
    // The skip offer and the rewarded try-again exclude each other, while the plain try-again and
    // the no button stay in both cases.
    EXPECT_EQ(Active(failed->skipRewardUIController), c.skip);
    EXPECT_EQ(Active(failed->tryAgainRewardUIController), !c.skip);
    EXPECT_TRUE(Active(failed->tryAgainUIController));
    EXPECT_TRUE(Active(failed->noUIController));
    // Leaves the failure view at once, so that the next case opens its own with the new counters.
    Views().TryQuitView(true);
    Settle();
  }
}

TEST_F(FailedScreenTest, SkipByVideoPassesTheLevel) {
  AddNormalLevels(3);
  // Two earlier failures plus the loss below make three, the least that brings the skip offer.
  Player().GetLevelData(GameMode::Normal).unlockLevelFailCount = 2;
  Play(GameMode::Normal, 1);
  auto* failed = Open<FailedViewController>(ViewType::Failed);
  Reveal();
  ASSERT_TRUE(failed->IsSkip());
  Tap(failed->skipVideoButton);
  WatchVideo();
  Settle();
  // Skipping counts as passing: the unlock level moves on to 1 and the win screen replaces the
  // failure screen.
  EXPECT_EQ(Player().GetLevelData(GameMode::Normal).unlockLevel, 1);
  EXPECT_EQ(Top(), ViewType::Win);
}

TEST_F(FailedScreenTest, NormalVariantShowsTheComputedRatingOnly) {
  AddNormalLevels(3);
  Play(GameMode::Normal, 1);
  auto* normal = Open<FailedViewController>(ViewType::Failed, "Leaderboard");
  ASSERT_TRUE(normal->IsNormalVariant());
  Reveal();
  EXPECT_TRUE(normal->ratingWidget->node().activeInHierarchy());
  // Without a home button the Normal variant widens try-again when no video shows.
  EXPECT_FALSE(normal->noUIController);
}

TEST_F(FailedScreenTest, NoVideoLeavesOutBothVideoButtons) {
  Lorvane::Platform::Settings::Set(Lorvane::Ads::LocalRewardVideo::fillSetting, "false");
  AddNormalLevels(3);
  // The level is lost on its first question, so IsPlaying turning true again is what shows that
  // try-again began a new run.
  Play(GameMode::Normal, 0);
  auto* failed = Open<FailedViewController>(ViewType::Failed);
  Reveal();
  EXPECT_FALSE(failed->tryAgainRewardUIController->node().activeSelf());
  EXPECT_FALSE(failed->skipRewardUIController->node().activeSelf());
  EXPECT_TRUE(Active(failed->tryAgainUIController));
  Tap(failed->tryAgainButton);
  Settle();
  EXPECT_TRUE(Game().IsPlaying());
  EXPECT_EQ(Game().CurrentQuestionIndex(), 0);
}

class RecoveryScreenTest : public ScreenTest {
 protected:
  // Loses on question index 1 and opens the recovery. The index is not zero, so the tests can tell
  // continuing the same question from starting the level over.
  RecoveryViewController* LoseOnSecondQuestion() {
    AddNormalLevels(3);
    Play(GameMode::Normal, 1);
    EXPECT_FALSE(Game().IsPlaying());
    return Open<RecoveryViewController>(ViewType::Recovery);
  }
};

TEST_F(RecoveryScreenTest, EightSecondsRunOutIntoTheFailureScreenAndBreakTheStreak) {
  Lorvane::Platform::Settings::Set(Lorvane::Ads::LocalRewardVideo::fillSetting, "false");
  AddNormalLevels(3);
  Play(GameMode::Normal);
  // The streak shown in the UI is brought up to date before and after the win. The message checked
  // below needs this visible streak, hence the assertion before the next level is lost.
  Streak().UpdateUIWinningStreakCount();
  Streak().Win();
  Streak().UpdateUIWinningStreakCount();
  ASSERT_TRUE(Streak().HasUIWinningStreak());
  Play(GameMode::Normal, 1);
  auto* recovery = Open<RecoveryViewController>(ViewType::Recovery);
  Settle();
  EXPECT_EQ(recovery->textWinningStreakMessage->text(), "Continue now to keep your winning streak!");
  EXPECT_FALSE(recovery->recoveryButton->node().activeSelf());
  EXPECT_TRUE(recovery->gemRecoveryButton->node().activeSelf());
  // Settling took 40 frames of the 8 seconds.
  Wait(6.8f);
  EXPECT_EQ(Top(), ViewType::Recovery);
  Wait(1.0f);
  Settle();
  EXPECT_EQ(Top(), ViewType::Failed);
  EXPECT_EQ(Lorvane::Game::UserRecords::WinningStreak()->WinningStreakCount(), 0);
  auto* failed = dynamic_cast<FailedViewController*>(Views().CurrentViewElementController());
  ASSERT_NE(failed, nullptr);
  EXPECT_FALSE(failed->ShowInter());
}

TEST_F(RecoveryScreenTest, EnoughGemsContinueTheSameQuestion) {
  Lorvane::Platform::Settings::Set(Lorvane::Ads::LocalRewardVideo::fillSetting, "false");
  auto* recovery = LoseOnSecondQuestion();
  // The price is 80 gems, so this balance is just enough and ends at 0. It is set with the screen
  // already open, so payment has to go by the current balance.
  Player().SetGemBalance(80);
  Settle();
  Tap(recovery->gemRecoveryButton);
  Settle();
  EXPECT_EQ(Player().GemBalance(), 0);
  EXPECT_TRUE(Game().IsPlaying());
  EXPECT_EQ(Game().CurrentQuestionIndex(), 1);
}

TEST_F(RecoveryScreenTest, TooFewGemsOpenTheShopAndHoldTheCountdown) {
  Lorvane::Platform::Settings::Set(Lorvane::Ads::LocalRewardVideo::fillSetting, "false");
  auto* recovery = LoseOnSecondQuestion();
  // One gem short of the price: the tap opens the shop and takes nothing.
  Player().SetGemBalance(79);
  Wait(2);
  Tap(recovery->gemRecoveryButton);
  Settle();
  EXPECT_EQ(Top(), ViewType::Shop);
  EXPECT_EQ(Player().GemBalance(), 79);
  const float left = recovery->timer->Time();
  // Ten seconds is longer than the whole countdown, so an unchanged time proves that it stands
  // still behind the shop.
  Wait(10);
  EXPECT_FLOAT_EQ(recovery->timer->Time(), left);
  // Back from the shop, the countdown goes on from where it stopped.
  Views().TryQuitView();
  Settle();
  EXPECT_EQ(Top(), ViewType::Recovery);
  EXPECT_LT(recovery->timer->Time(), left);
  EXPECT_GT(recovery->timer->Time(), 0);
  EXPECT_FALSE(recovery->IsDecided());
}

TEST_F(RecoveryScreenTest, AVideoContinuesAndHoldsTheCountdownWhileItPlays) {
  auto* recovery = LoseOnSecondQuestion();
  Settle();
  ASSERT_TRUE(recovery->IsRewardLoaded());
  EXPECT_TRUE(recovery->recoveryButton->node().activeSelf());
  EXPECT_FALSE(recovery->gemRecoveryButton->node().activeSelf());
  // About 1.3 s of the countdown remain after this wait. The 4 s of video that follow would use
  // them up if the clock kept running.
  Wait(6);
  Tap(recovery->recoveryButton);
  const float left = recovery->timer->Time();
  Wait(4);
  EXPECT_FLOAT_EQ(recovery->timer->Time(), left);
  EXPECT_EQ(Top(), ViewType::Recovery);
  WatchVideo();
  EXPECT_TRUE(Game().IsPlaying());
  EXPECT_EQ(Game().CurrentQuestionIndex(), 1);
}

TEST_F(RecoveryScreenTest, DecliningAReplayedLevelKeepsTheStreak) {
  AddNormalLevels(3);
  Play(GameMode::Normal);
  Streak().Win();
  Player().SetCurrentLevel(GameMode::Normal, 0);
  Play(GameMode::Normal, 1);
  ASSERT_FALSE(Game().IsNewLevel());
  // Taken before the recovery opens and compared after declining. Losing a replayed level leaves
  // the streak alone, whereas a lost new level sets it to 0.
  const int streak = Lorvane::Game::UserRecords::WinningStreak()->WinningStreakCount();
  auto* recovery = Open<RecoveryViewController>(ViewType::Recovery);
  Settle();
  EXPECT_FALSE(recovery->textWinningStreakMessage->node().activeSelf());
  Wait(1.2f);
  Tap(recovery->noButton);
  Settle();
  EXPECT_EQ(Top(), ViewType::Failed);
  EXPECT_EQ(Lorvane::Game::UserRecords::WinningStreak()->WinningStreakCount(), streak);
}
