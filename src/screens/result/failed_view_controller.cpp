/*
 * Runs the screen shown after a lost level, from the first layout to the player's way out.
 * OnInitialize fills in the texts, picks the skip or the try-again video, binds the buttons and
 * starts ButtonSequence, which reveals the parts step by step while clicks are blocked. The daily
 * challenge takes its own shorter branch with its own buttons, without streak or video offers. The
 * exits share the flag `left`, so only the first one taken has an effect.
 */
#include "screens/result/failed_view_controller.h"

#include <string>

#include "engine/layout_rebuilder.h"
#include "frame/const_value.h"
#include "gameplay/game_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/player_manager.h"
#include "leaderboard/fake_score_list.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/daily_challenge/daily_challenge_manager.h"
#include "progression/rating/rating_score.h"
#include "progression/winning_streak/winning_streak_manager.h"
#include "screens/game/game_view_controller.h"
#include "screens/result/rank_change_panel.h"
#include "screens/result/result_links.h"
#include "screens/result/result_text.h"
#include "screens/result/result_rating_widget.h"
#include "screens/result/result_streak_widget.h"
#include "screens/screen_utility.h"
#include "services/ads/reward_video.h"
#include "ui/view/view_element_system.h"
#include "ui/ui_system_manager.h"

namespace Lorvane::Screens {

using UI::View::ViewType;

bool FailedViewController::IsDailyChallenge() const {
  auto* game = Game();
  return game && game->CurrentGameMode() == GameMode::DailyChallenge;
}

void FailedViewController::OnInitialize() {
  ResultViewController::OnInitialize();
  IgnoreGameShownCheck();
  // This is a starting value that SetShowInter may still replace. ButtonSequence reads it only
  // after its waits, so a value set right after opening counts.
  showInter = GameViewController::LastFailureShowInter();
  ResultLinks::Current().CheckNativeAndPushAd();
  auto* game = Game();
  const bool daily = IsDailyChallenge();
  const bool newLevel = game && game->IsNewLevel();
  const GameMode mode = game ? game->CurrentGameMode() : GameMode::Normal;

  auto* streak = Streak();
  if (!daily && streak) {
    // Evaluated before the UI streak values are refreshed below. Only a new level with a streak on
    // display gets the animation.
    updateWinningStreakText = newLevel && streak->HasUIWinningStreak();
    if (ResultStreakWidget* widget = winningStreak.Get()) {
      widget->Initialize();
      widget->Show(streak->UIWinningStreakCount(), streak->UIGroup(), updateWinningStreakText,
                   "Winning streak_Failure");
    }
    // The order matters: the widget has just drawn the old count and group, and the refreshed ones
    // are kept in streakTo and streakGroup as the target for UpdateStreak. Refreshing first would
    // leave nothing to animate from.
    streak->UpdateUIGroup();
    streak->UpdateUIWinningStreakCount();
    streakTo = streak->UIWinningStreakCount();
    streakGroup = streak->UIGroup();
  }

  if (daily)
    SetText(textLevel, "Challenge");
  else if (game)
    SetText(textLevel, "Level {index}", {std::to_string(game->CurrentLevelIndex() + 1)});
  SetPlainText(textTryAgainReward, ResultText::Layout({"+", std::to_string(ConstValue::levelComleteReward)}));
  // Only failures of the level the player is stuck on lead to the skip;
  // a replayed level is never skipped.
  auto* player = Player();
  isSkip = player && newLevel && player->IsShowSkip(mode);
  // The skip video takes the try-again video's place.
  RemoveFromLayout(isSkip ? tryAgainRewardUIController : skipRewardUIController);

  // A rating only for a level that got one in this run.
  ShowRating(ratingWidget, imageRating);
  if (RankChangePanel* panel = leaderboardPanel.Get()) ShowRankChange(*panel, false);

  Bind(tryAgainButton, this, &FailedViewController::OnClickTryAgain);
  Bind(dailyChallengeTryAgainButton, this, &FailedViewController::OnClickTryAgain);
  Bind(noButton, this, &FailedViewController::OnClickNo);
  Bind(dailyChallengeNoButton, this, &FailedViewController::OnClickNo);
  BindVideo(tryAgainVideoButton, this, &FailedViewController::OnVideoButtonTryAgainCloseAndFinish);
  BindVideo(skipVideoButton, this, &FailedViewController::OnVideoButtonSkipCloseAndFinish);

  if (game && daily) {
    // The questions up to the failed one; only those before it answered.
    auto answers = game->GetLevelAnswers();
    // If question index 2 of 10 failed, min(10, 3) keeps three answers and index 2 is passed on as
    // the failed one. The clamp to 0 below keeps a negative count from turning into a huge size.
    const int shown = std::min(static_cast<int>(answers.size()), game->CurrentQuestionIndex() + 1);
    answers.resize(static_cast<std::size_t>(std::max(shown, 0)));
    SetQuestions(std::move(answers), game->CurrentQuestionIndex());
  } else if (GameFramework::UI::UIElementController* area = questionArea.Get()) {
    area->node().SetActive(false);
  }

  StartSequence(ButtonSequence());
  CheckButtonsLayout();
}

// Without a streak animation, a loaded video gives 0.5 + 0.2 + 0.2 + 0.25 = 1.15 s until clicks
// work. The daily branch with questions takes 0.5 + 0.2 + 0.5 + 1.0 = 2.2 s. Both paths must reach
// UnblockClicks, and the interstitial is asked for only after it.
Engine::Routine FailedViewController::ButtonSequence() {
  auto* game = Game();
  const bool daily = IsDailyChallenge();
  const bool newLevel = game && game->IsNewLevel();
  BlockClicks();
  co_await Engine::WaitSeconds{0.5f};
  if (IsNormalVariant())
    leaderboardPanel->node().SetActive(true);
  else
    Show(bannerAreaUIController);
  ResultLinks::Current().SetPushAd(true);
  if (daily && questionArea) {
    co_await Engine::WaitSeconds{0.2f};
    Show(questionArea);
  }
  if (daily) {
    co_await Engine::WaitSeconds{0.5f};
    Show(dailyChallengeTryAgainUIController);
    co_await Engine::WaitSeconds{1.0f};
    Show(dailyChallengeNoUIController);
    UnblockClicks();
    if (showInter) ResultLinks::Current().CheckInterstitial(Ads::InterRequestSource::Failed);
    co_return;
  }
  if (newLevel) {
    co_await Engine::WaitSeconds{0.2f};
    Show(imageWinningStreak, IsNormalVariant());
    if (updateWinningStreakText) {
      co_await UpdateStreak();
      co_await Engine::WaitSeconds{0.5f};
    }
  }
  // Checked at this moment rather than at opening, so a video that loaded during the waits is
  // still offered. Without one, both video elements leave the layout, and the Normal variant
  // widens the try-again elements to use the room.
  if (Ads::RewardVideo::IsLoaded()) {
    co_await Engine::WaitSeconds{0.2f};
    Show(isSkip ? skipRewardUIController : tryAgainRewardUIController);
  } else {
    RemoveFromLayout(skipRewardUIController);
    RemoveFromLayout(tryAgainRewardUIController);
    if (IsNormalVariant()) Widen(tryAgainElements, tryAgainWiden);
  }
  co_await Engine::WaitSeconds{0.2f};
  Show(tryAgainUIController);
  co_await Engine::WaitSeconds{0.25f};
  UnblockClicks();
  if (showInter) ResultLinks::Current().CheckInterstitial(Ads::InterRequestSource::Failed);
  // Outside the Normal variant the way home appears a second after the other buttons already work.
  if (!IsNormalVariant()) {
    co_await Engine::WaitSeconds{1.0f};
    Show(noUIController);
  }
}

// The first wait runs even without a widget; a null tween simply ends the routine.
Engine::Routine FailedViewController::UpdateStreak() {
  co_await Engine::WaitSeconds{0.5f};
  if (ResultStreakWidget* widget = winningStreak.Get())
    if (auto tween = widget->AnimateTo(streakTo, streakGroup)) co_await tween;
}

// Lifts the buttons and the streak area clear of a visible banner; the Normal variant is left
// alone. The forced rebuild makes the height reflect the elements already removed from the layout.
// With a banner of 150, need is 180; buttons at y 400 with height 300 end at 100, so both nodes
// rise by 80 and keep their spacing.
void FailedViewController::CheckButtonsLayout() {
  auto& links = ResultLinks::Current();
  Engine::Node* buttons = buttonsLayout.Get();
  if (!buttons || IsNormalVariant() || !links.IsBannerVisible()) return;
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*buttons);
  const float need = links.BannerHeight() + bannerMargin;
  const float bottom = buttons->rectTransform().anchoredPosition().y - buttons->rectTransform().rect().height;
  if (need <= bottom) return;
  const float lift = need - bottom;
  for (Engine::Node* n : {winningStreakArea.Get(), buttons})
    if (n) n->rectTransform().SetAnchoredPosition(n->rectTransform().anchoredPosition() + Engine::Vector2{0, lift});
}

void FailedViewController::OnClickTryAgain() {
  if (left) return;
  left = true;
  BlockClicks();
  if (auto* views = Views()) views->TryQuitView();
  if (auto* game = Game()) game->TryAgain();
}

void FailedViewController::OnVideoButtonTryAgainCloseAndFinish() {
  if (left) return;
  // `left` is not set here, because OnClickTryAgain would then return at once and the level would
  // not restart.
  SpawnGems(tryAgainVideoButton ? &tryAgainVideoButton->node() : nullptr, 12, 5);
  OnClickTryAgain();
}

void FailedViewController::OnVideoButtonSkipCloseAndFinish() {
  if (left) return;
  left = true;
  IgnoreGameShownCheck();
  if (auto* game = Game()) game->Skip();
}

void FailedViewController::OnClickNo() {
  if (left) return;
  left = true;
  BlockClicks();
  if (auto* views = Views()) views->TryQuitView();
  // The calendar request is made before the change of view, so it is already in place when the
  // home screen opens.
  if (IsDailyChallenge())
    if (auto* daily = ResultLinks::Current().DailyChallenge()) daily->SetNeedShowCalendar(true);
  ScreenUtility::ChangeView(ViewType::Home);
}

void FailedViewController::OnVisibleHiding() {
  // Ends the push ad that ButtonSequence switched on.
  ResultLinks::Current().SetPushAd(false);
  ResultViewController::OnVisibleHiding();
}

}  // namespace Lorvane::Screens
