/*
 * Offers a second chance on a lost level while a countdown runs. Accepting, by video or gems, ends
 * in Recovery; declining, by button or by the countdown running out, ends in OnClickNo. Both test
 * decided and set it through Decide, so only one outcome takes effect even when the timer and a
 * click fall together. The countdown can be held for several reasons at once, kept in pauseFlag,
 * and runs on when the last is gone.
 */
#include "screens/result/recovery_view_controller.h"

#include <string>

#include "frame/const_value.h"
#include "frame/log_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/player_manager.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/winning_streak/winning_streak_manager.h"
#include "screens/result/failed_view_controller.h"
#include "screens/result/result_links.h"
#include "screens/screen_links.h"
#include "screens/screen_utility.h"
#include "services/ads/reward_video.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

using UI::View::ViewType;

void RecoveryViewController::OnInitialize() {
  ResultViewController::OnInitialize();
  auto& links = ResultLinks::Current();
  links.CheckNativeAndPushAd();
  // Read once: the choice between the video and the gem button below keeps to this value even if a
  // video loads later.
  isRewardLoaded = Ads::RewardVideo::IsLoaded();

  // The callbacks below hold this handle and test it, since an event may fire after the screen is
  // gone.
  Engine::Handle<RecoveryViewController> self(this);
  if (Timer* t = timer.Get()) {
    t->SetTotalTime(static_cast<float>(ConstValue::recoveryTime));
    t->SetAnimTime(countdownSoundFrom);
    t->Initialize();
    t->ResetTimer();
    t->ForceUpdate();
    timerConnections.push_back(t->OnComplete().Connect([self] {
      if (self) self->OnClickNo();
    }));
    timerConnections.push_back(t->OnTimeNumberChanged().Connect([](int number) {
      // Higher numbers pass in silence; the sounds start at countdownSoundFrom.
      if (number > countdownSoundFrom) return;
      ScreenLinks::Current().PlaySound(ScreenSound::Countdown);
      ResultLinks::Current().PlaySound(ResultSound::Countdown);
    }));
  }
  Show(timeUIController);
  // Started after the handlers are connected, so the running countdown's number changes and its
  // end are heard.
  if (Timer* t = timer.Get()) t->Restart();

  SetPlainText(gemRecoveryText, std::to_string(ConstValue::gemRecoveryPrice));
  // Exactly one way to pay: the video when one is ready, otherwise gems.
  if (Ads::RewardVideoButton* video = recoveryButton.Get()) video->node().SetActive(isRewardLoaded);
  if (UI::ButtonController* gems = gemRecoveryButton.Get()) gems->node().SetActive(!isRewardLoaded);
  Bind(gemRecoveryButton, this, &RecoveryViewController::OnClickGemRecovery);
  BindVideo(recoveryButton, this, &RecoveryViewController::Recovery);
  Bind(noButton, this, &RecoveryViewController::OnClickNo);
  if (Ads::RewardVideo* service = Ads::RewardVideo::Current()) {
    // The ad service is shared and does not belong to this screen, so these connections are kept
    // with the timer's and dropped in OnDestroy.
    timerConnections.push_back(service->OnRewardShow().Connect([self] {
      if (self) self->PauseTimer(PauseSource::Video);
    }));
    timerConnections.push_back(service->OnRewardComplete().Connect([self](Ads::RewardRequestSource, bool) {
      if (self) self->ResumeTimer(PauseSource::Video);
    }));
  }

  Show(recoveryUIController);
  // The ways to accept are shown at once; the no button follows after declineDelay.
  StartSequence(ShowDecline());

  auto* game = Game();
  if (Engine::Text* message = textWinningStreakMessage.Get()) {
    if (game && game->IsNewLevel()) {
      const bool streak = Streak() && Streak()->HasUIWinningStreak();
      SetText(textWinningStreakMessage, streak ? "Winning streak_Resurrection" : "Winning streak_Resurrection_2");
    } else {
      message->node().SetActive(false);
    }
  }
  links.CheckInterstitial(Ads::InterRequestSource::Failed);
}

Engine::Routine RecoveryViewController::ShowDecline() {
  co_await Engine::WaitSeconds{declineDelay};
  Show(noUIController);
}

void RecoveryViewController::PauseTimer(PauseSource source) {
  pauseFlag.insert(source);
  if (Timer* t = timer.Get()) t->Pause(false);
}

// If the screen goes to the background during a video, both reasons are in the set. The video's
// end removes one, and the timer stays held until the screen is active again. After a decision it
// is not restarted at all.
void RecoveryViewController::ResumeTimer(PauseSource source) {
  pauseFlag.erase(source);
  if (!pauseFlag.empty() || decided) return;
  if (Timer* t = timer.Get()) t->Restart();
}

void RecoveryViewController::OnViewElementBackground() { PauseTimer(PauseSource::Background); }

void RecoveryViewController::OnViewElementActive() { ResumeTimer(PauseSource::Background); }

// Callers test decided first. Once it is set, ResumeTimer leaves the stopped timer alone, so a
// late video or view event cannot bring the countdown back.
void RecoveryViewController::Decide() {
  decided = true;
  if (Timer* t = timer.Get()) t->Pause(true);
  BlockClicks();
}

void RecoveryViewController::OnClickGemRecovery() {
  if (decided) return;
  auto* player = Player();
  // A failed payment leaves decided false, so the player can come back from the shop and pay.
  if (!player || !player->TryPayGems(ConstValue::gemRecoveryPrice)) {
    // The shop opens over this screen; the countdown holds until it closes.
    ScreenUtility::EnterView(ViewType::Shop);
    return;
  }
  Recovery();
}

// The video button calls this directly, so it needs its own test of decided. After a gem payment
// the flag must still be false here, or the paid recovery would be dropped.
void RecoveryViewController::Recovery() {
  if (decided) return;
  Decide();
  auto* views = Views();
  if (views) views->TryQuitView();
  if (auto* game = Game()) game->Recovery();
}

void RecoveryViewController::OnClickNo() {
  if (decided) return;
  Decide();
  auto* game = Game();
  const GameMode mode = game ? game->CurrentGameMode() : GameMode::Normal;
  // Only a new level counts as a failure for the daily challenge or the streak; declining on a
  // replayed level costs neither.
  if (game && game->IsNewLevel()) {
    if (mode == GameMode::DailyChallenge)
      ScreenLinks::Call(ScreenLinks::Current().dailyChallengeFail);
    else if (auto* streak = Streak())
      streak->Fail();
  }
  // The flag can be set only after the change, once the failure screen is the current controller
  // and its OnInitialize has given showInter its starting value.
  ScreenUtility::ChangeView(ViewType::Failed, false, Leaderboard::LeaderboardManager::GetStyle(mode));
  // The failure screen may not ask for an interstitial: this one did.
  if (auto* views = Views())
    if (auto* failed = dynamic_cast<FailedViewController*>(views->CurrentViewElementController()))
      failed->SetShowInter(false);
}

void RecoveryViewController::OnVisibleHiding() {
  ResultLinks::Current().SetPushAd(false);
  ResultViewController::OnVisibleHiding();
}

void RecoveryViewController::OnDestroy() {
  // Disconnects the timer and the ad service before the base class is torn down.
  timerConnections.clear();
  ResultViewController::OnDestroy();
}

}  // namespace Lorvane::Screens
