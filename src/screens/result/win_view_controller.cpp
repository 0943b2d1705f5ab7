/*
 * Sets up the win screen in one pass, then plays a timed reveal as a coroutine that holds clicks
 * back until its buttons are up. The reveal forks into a daily challenge, a replayed level, or a
 * newly passed level, whose chapter progress may lead to a gift and whose streak may lead to
 * another. Where a gift offers a video, the coroutine ends at that choice and the button handlers
 * carry on from there, starting a second sequence for the chapter gift. The handlers and
 * coroutines share one flag for whether a video is on offer and three one-time flags that keep the
 * chapter gift, the daily reward and the exit from happening twice.
 */
#include "screens/result/win_view_controller.h"

#include <algorithm>
#include <string>

#include "engine/tweens.h"
#include "frame/const_value.h"
#include "gameplay/game_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/i_daily_challenge_session.h"
#include "gameplay/player_manager.h"
#include "leaderboard/fake_score_list.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/daily_challenge/daily_challenge_manager.h"
#include "progression/rating/rating_score.h"
#include "progression/winning_streak/winning_streak_manager.h"
#include "screens/result/daily_challenge_area.h"
#include "screens/result/gift_box.h"
#include "screens/result/gift_item.h"
#include "screens/result/rank_change_panel.h"
#include "screens/result/result_links.h"
#include "screens/result/result_rating_widget.h"
#include "screens/result/result_streak_widget.h"
#include "screens/result/result_text.h"
#include "screens/screen_utility.h"
#include "services/ads/reward_video.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

using UI::View::ViewType;

namespace {
constexpr const char* kMultiply = "\xC3\x97";
}

bool WinViewController::IsDailyChallenge() const {
  auto* game = Game();
  return game && game->CurrentGameMode() == GameMode::DailyChallenge;
}

// The level index counts from zero while the level count and unlockLevel are compared as totals:
// with 100 levels, index 99 and unlockLevel 100 or more give true. A mode without levels never
// counts as complete.
bool WinViewController::IsShowLevelComplete() const {
  auto* game = Game();
  auto* player = Player();
  if (!game || !player || IsDailyChallenge()) return false;
  const GameMode mode = game->CurrentGameMode();
  const int count = Lorvane::Game::GameplayLinks::Current().GetLevelCount(mode);
  return count > 0 && player->GetLevelData(mode).unlockLevel >= count && game->CurrentLevelIndex() + 1 == count;
}

// This is the plain amount before any video multiple; callers multiply it themselves. Without a
// manager the type falls back to gems, and without a game the gem reward is worked out for zero
// right answers.
int WinViewController::DailyChallengeReward() const {
  auto* game = Game();
  auto* daily = ResultLinks::Current().DailyChallenge();
  const GiftType type = daily ? daily->RewardType() : GiftType::Gem;
  return type == GiftType::Gem ? Strategy::DailyChallenge::DailyChallengeManager::GetReward(
                                     game ? game->CorrectCount() : 0, false)
                               : 1;
}

void WinViewController::OnInitialize() {
  ResultViewController::OnInitialize();
  IgnoreGameShownCheck();
  ResultLinks::Current().CheckNativeAndPushAd();
  auto* game = Game();
  const bool newLevel = game && game->IsNewLevel();
  const bool daily = IsDailyChallenge();
  // The type must be drawn before UpdateUI and the reveal, since both read it back from the
  // manager. A draw after that could show one gift and grant another.
  if (daily)
    if (auto* manager = ResultLinks::Current().DailyChallenge()) manager->RandomRewardType();

  // The widget is given the old count and group first, and only then are the stored values moved
  // on. The new ones are kept in streakTo and streakGroup as the target for AnimateTo, so swapping
  // these steps would leave the animation nothing to climb.
  if (auto* streak = Streak()) {
    updateWinningStreakText = streak->HasUIWinningStreak();
    if (ResultStreakWidget* widget = winningStreak.Get()) {
      widget->Initialize();
      widget->Show(streak->UIWinningStreakCount(), streak->UIGroup(), updateWinningStreakText,
                   "Winning streak_Victory_2");
    }
    streak->UpdateUIGroup();
    streak->UpdateUIWinningStreakCount();
    streakTo = streak->UIWinningStreakCount();
    streakGroup = streak->UIGroup();
  }
  // Sampled once and kept, so the layout chosen in UpdateUI and the buttons shown later by the
  // reveal agree even if a video finishes loading in between. The video handlers clear it once the
  // offer is used.
  isRewardVideoLoaded = Ads::RewardVideo::IsLoaded();

  ShowRating(ratingWidget, imageRating);
  // The panel is filled now but stays inactive until RevealSequence turns it on. A replayed level
  // shows no reward button on its path, so that entry gives up its place in the layout.
  if (RankChangePanel* panel = leaderboardPanel.Get()) {
    ShowRankChange(*panel, newLevel);
    panel->node().SetActive(false);
    if (!newLevel) RemoveFromLayout(rewardUIController);
  }

  Bind(levelButton, this, &WinViewController::OnClickLevel);
  Bind(noButton, this, &WinViewController::OnClickNo);
  Bind(dailyChallengeReturnButton, this, &WinViewController::OnClickDailyChallengeReturn);
  Bind(dailyChallengeNoButton, this, &WinViewController::OnClickDailyChallengeNo);
  BindVideo(videoButton1, this, &WinViewController::OnVideoButton1CloseAndFinish);
  BindVideo(videoButton2, this, &WinViewController::OnVideoButton2CloseAndFinish);
  BindVideo(dailyChallengeRewardButton, this, &WinViewController::OnVideoDailyChallengeCloseAndFinish);

  UpdateUI();
  // The level was passed, so the revealed count equals the number of answers and no question stays
  // hidden.
  if (game) SetQuestions(game->GetLevelAnswers(), static_cast<int>(game->GetLevelAnswers().size()));
  StartSequence(RevealSequence());
  ResultLinks::Current().PlaySound(ResultSound::LevelComplete);
  if (Engine::ParticleSystem* p = winParticle.Get()) {
    p->SetRadius(540);
    p->Play();
  }
}

// Fills in everything that must be right before the first frame of the reveal, including the
// chapter progress as it stood before this level. Without a game the template's texts stay as they
// are.
void WinViewController::UpdateUI() {
  auto* game = Game();
  if (!game) return;
  const auto answers = game->GetLevelAnswers();
  // Joins one question's answers with commas and no leading one: "a" and "b" become "a,b", and an
  // empty list gives an empty text.
  auto joined = [&](std::size_t i) {
    std::string out;
    for (std::size_t k = 0; k < answers[i].second.size(); ++k) out += (k ? "," : "") + answers[i].second[k];
    return out;
  };
  for (std::size_t i = 0; i < words.size() && i < answers.size(); ++i) {
    // Right-to-left reading shows the first two answers the other way round.
    std::size_t from = i;
    // The size check matters for a single answer, where 1 - 0 would read past the end of the list.
    // From the third answer on the order is unchanged.
    if (ResultText::IsRightToLeft() && answers.size() >= 2 && i < 2) from = 1 - i;
    SetPlainText(words[i], ResultText::Prepare(joined(from)));
  }
  if (!IsDailyChallenge()) {
    if (IsShowLevelComplete())
      SetText(textLevel, "Complete");
    else
      SetText(textLevel, "Level {index}", {std::to_string(game->CurrentLevelIndex() + 1)});
  }
  // This is the progress without the level just passed, so that the reveal has a step to animate.
  // With four levels to a chapter, index 7 gives 3, a bar at 0.75 and the text "3/4";
  // RevealSequence then moves it to 4.
  const int p = game->CurrentLevelIndex() % ConstValue::chapterLevelCount;
  if (auto* chapter = winningStreakChapterProgress.Get())
    chapter->SetProgress(p);
  else if (UI::ProgressBar* bar = progressBar.Get())
    bar->SetProgress(p * 0.25f);
  SetPlainText(textProgress, std::to_string(p) + "/" + std::to_string(ConstValue::chapterLevelCount));
  SetPlainText(textReward, ResultText::Layout({"+", std::to_string(ConstValue::levelComleteReward)}));
  SetPlainText(textReward2, ResultText::Layout({std::to_string(ConstValue::chapterVideoRewardMultiple), kMultiply}));
  SetPlainText(textReward3,
               std::to_string(ConstValue::levelComleteReward * ConstValue::chapterVideoRewardMultiple));
  if (IsDailyChallenge()) {
    auto* manager = ResultLinks::Current().DailyChallenge();
    const GiftType type = manager ? manager->RewardType() : GiftType::Gem;
    // The count on the button is what the video pays in full, not an extra: a plain reward of 50
    // with a multiple of 3 reads "+150", the same amount OnVideoDailyChallengeCloseAndFinish
    // grants.
    const int a = DailyChallengeReward();
    SetPlainText(textDailyChallengeRewardMultiple,
                 ResultText::Layout({std::to_string(ConstValue::chapterVideoRewardMultiple), kMultiply}));
    SetPlainText(textDailyChallengeRewardCount,
                 ResultText::Layout({"+", std::to_string(a * ConstValue::chapterVideoRewardMultiple)}));
    // The gift type's numeric value is the index into the sprite list, so the template must keep
    // its sprites in enum order. A type without a sprite leaves the picture untouched.
    const auto t = static_cast<std::size_t>(type);
    if (Engine::Image* image = imageDailyChallengeReward.Get();
        image && t < dailyChallengeRewardSprites.size() && dailyChallengeRewardSprites[t])
      image->SetSprite(dailyChallengeRewardSprites[t]);
    if (DailyChallengeArea* area = dailyChallengeArea.Get()) area->UpdateUI(game->CorrectCount(), type);
    auto* session = Lorvane::Game::GameplayLinks::Current().dailyChallenge;
    // The "no" button belongs to the gift choice, which DailyChallengeStep offers only when the
    // challenge needs all answers right. Elsewhere it would leave a gap in the layout.
    if (!(session && session->IsNeedAllCorrect())) RemoveFromLayout(dailyChallengeNoUIController);
  }
  // Without a video beside it, the level button takes up the spare width.
  // OnVideoButton1CloseAndFinish does the same after the video has been used, so the widening here
  // is limited to a screen that starts without one.
  if (IsNormalVariant() && !isRewardVideoLoaded) Widen(levelElements, levelWiden);
}

// Every further step is awaited rather than started on its own, so the screen stays busy until the
// branch it took has finished. The daily challenge is tested before the new-level check because it
// has its own ending either way.
Engine::Routine WinViewController::RevealSequence() {
  auto* game = Game();
  const bool newLevel = game && game->IsNewLevel();
  const bool daily = IsDailyChallenge();
  BlockClicks();
  co_await Engine::WaitSeconds{0.5f};
  if (RankChangePanel* panel = leaderboardPanel.Get()) {
    panel->node().SetActive(true);
    co_await Engine::WaitSeconds{0.25f};
    if (Engine::ParticleSystem* p = crownParticles.Get()) p->Play();
    // The panel may hand back no tween, in which case the reveal goes on without waiting.
    if (auto tween = panel->PlayUpdateAnimation()) co_await tween;
  } else {
    Show(bannerAreaUIController);
    if (Engine::ParticleSystem* p = crownParticles.Get()) p->Play();
    co_await Engine::WaitSeconds{0.5f};
    Show(areaUIController);
  }
  // Chapter progress and streak only move for a newly passed level outside the daily challenge, so
  // the other cases put them away before any button appears.
  if (!newLevel || daily) {
    if (Engine::Node* n = progressObject.Get()) n->SetActive(false);
    if (ResultStreakWidget* w = winningStreak.Get()) w->node().SetActive(false);
    Hide(imageWinningStreak, true);
  }
  if (!IsNormalVariant()) co_await Engine::WaitSeconds{0.5f};

  if (daily) {
    co_await DailyChallengeStep();
    co_return;
  }
  // This branch also catches a missing game, because newLevel is then false. The code below relies
  // on that when it uses game without checking it.
  if (!newLevel) {
    BlockClicks();
    Show(levelUIController);
    co_await Engine::WaitSeconds{0.25f};
    UnblockClicks();
    ResultLinks::Current().CheckInterstitial(Ads::InterRequestSource::Win);
    co_return;
  }
  // One more than the value UpdateUI showed, and it runs from 1 to the chapter length, never 0:
  // with four levels, index 6 gives 3 and index 7 gives 4. The test for the chapter gift below
  // depends on the last level giving the full length.
  const int q = game->CurrentLevelIndex() % ConstValue::chapterLevelCount + 1;
  if (IsNormalVariant()) {
    Show(imageWinningStreak);
    co_await Engine::WaitSeconds{0.25f};
    co_await StreakStep();
    co_return;
  }
  ResultLinks::Current().PlaySound(ResultSound::LevelProgress);
  if (auto* chapter = winningStreakChapterProgress.Get()) {
    // ToProgress starts the bar moving and its result is used as the time to wait, so the text
    // below changes after the bar has moved.
    co_await Engine::WaitSeconds{chapter->ToProgress(q)};
  } else if (UI::ProgressBar* bar = progressBar.Get()) {
    const float from = bar->Progress();
    const float to = q * 0.25f;
    // The tween calls back over several frames, so it holds a handle instead of the raw pointer
    // and does nothing once the bar is gone.
    Engine::Handle<UI::ProgressBar> handle(bar);
    auto t = Engine::Tweens::Float(from, to, 0.4f, [handle](float v) {
      if (handle) handle->SetProgress(v);
    });
    t->SetEase(Engine::Ease::InOutSine).SetTarget(*bar);
    co_await t;
  }
  co_await Engine::WaitSeconds{0.5f};
  SetPlainText(textProgress, std::to_string(q) + "/" + std::to_string(ConstValue::chapterLevelCount));
  if (q == ConstValue::chapterLevelCount)
    co_await ChapterGift();
  else
    co_await StreakStep();
}

// StreakGift runs the widget's animation itself, hence the early return: falling through would
// animate the same step twice. Both ways end in FinalButtons.
Engine::Routine WinViewController::StreakStep() {
  auto* streak = Streak();
  if (streak && streak->IsCanCollect()) {
    co_await StreakGift();
    co_return;
  }
  if (ResultStreakWidget* widget = winningStreak.Get())
    if (auto tween = widget->AnimateTo(streakTo, streakGroup)) co_await tween;
  co_await FinalButtons();
}

// Only shows the gift; granting it is left to the caller. Without a box it returns at once with
// the background already shown, so callers must not count on the animation having taken any time.
Engine::Routine WinViewController::GiftAnimation(GiftType type, int count) {
  UI::Result::GiftBox* box = giftBox.Get();
  UI::Result::GiftItem* gift = giftGem.Get();
  Show(animationAreaBackground);
  if (!box) co_return;
  box->node().SetActive(true);
  box->ResetBox();
  if (gift) {
    gift->node().SetActive(true);
    gift->UpdateUI(type, count);
    box->SetGift(gift->node());
  }
  const Engine::Vector2 home = box->rectTransform().anchoredPosition();
  box->rectTransform().SetLocalScale(0.6f);
  auto move = Engine::Tweens::AnchorPos(box->node(), home + Engine::Vector2{0, 160}, 0.5f);
  move->SetEase(Engine::Ease::InOutSine);
  auto grow = Engine::Tweens::Scale(box->node(), 1.0f, 0.5f);
  grow->SetEase(Engine::Ease::InOutSine);
  // Both tweens last 0.5 s, so waiting for the move also covers the growth, and the box opens at
  // full size.
  co_await move;
  co_await box->OpenBox();
  if (auto hide = box->HideBox()) co_await hide;
  if (gift) gift->PlayParticles();
  co_await Engine::WaitSeconds{0.5f};
  if (gift)
    if (auto text = gift->ShowText()) co_await text;
}

// Scales the gift to nothing but leaves its node active, so StreakGift can still launch gems from
// it afterwards.
Engine::Routine WinViewController::ShrinkGift() {
  if (UI::Result::GiftItem* gift = giftGem.Get()) {
    auto t = Engine::Tweens::Scale(gift->node(), 0.0f, 0.25f);
    t->SetEase(Engine::Ease::InOutSine);
    co_await t;
  }
}

// Grants nothing itself. With a video on offer it ends at the choice with clicks enabled, and
// OnClickNo or OnVideoButton2CloseAndFinish continues. Without one it calls OnClickNo as if the
// player had pressed it, so the gems are paid in one place.
Engine::Routine WinViewController::ChapterGift() {
  if (auto* chapter = winningStreakChapterProgress.Get())
    chapter->HideProgress();
  else if (Engine::Node* bar = progressObject.Get())
    bar->SetActive(false);
  co_await GiftAnimation(GiftType::Gem, ConstValue::levelComleteReward);
  if (isRewardVideoLoaded) {
    co_await Engine::WaitSeconds{0.1f};
    Show(rewardUIController2);
    co_await Engine::WaitSeconds{1.0f};
    Show(noUIController);
    UnblockClicks();
    co_return;
  }
  co_await Engine::WaitSeconds{1.0f};
  OnClickNo();
}

Engine::Routine WinViewController::StreakGift() {
  auto* streak = Streak();
  Show(animationAreaBackground);
  if (ResultStreakWidget* widget = winningStreak.Get())
    if (auto tween = widget->AnimateTo(streakTo, streakGroup)) co_await tween;
  // Read once, so the number shown on the gift and the gems spawned after it are the same.
  const int reward = streak ? streak->UIReward() : 0;
  co_await GiftAnimation(GiftType::Gem, reward);
  co_await Engine::WaitSeconds{1.0f};
  co_await ShrinkGift();
  // SpawnReward is used here because a streak reward need not divide evenly: 52 over 5 icons is 10
  // on four of them and 12 on the last.
  SpawnReward(giftGem ? &giftGem->node() : nullptr, reward, giftGemCount);
  if (streak) {
    // The boxes move on to the next group and the bar refills against it.
    streak->UpdateUIGroup();
    streakGroup = streak->UIGroup();
    if (ResultStreakWidget* widget = winningStreak.Get()) widget->Show(streakTo, streakGroup, true, "");
  }
  Hide(animationAreaBackground);
  co_await FinalButtons();
}

// The common end for newly passed levels. It blocks clicks again, which also cancels a pending
// unblock that could otherwise enable buttons while they are still appearing. The level button
// comes after the reward button, and the interstitial check waits until both are in place.
Engine::Routine WinViewController::FinalButtons() {
  BlockClicks();
  co_await Engine::WaitSeconds{0.1f};
  if (isRewardVideoLoaded) {
    co_await Engine::WaitSeconds{0.1f};
    Show(rewardUIController);
    co_await Engine::WaitSeconds{0.75f};
  } else {
    if (IsNormalVariant()) RemoveFromLayout(rewardUIController);
    co_await Engine::WaitSeconds{0.1f};
  }
  Show(levelUIController);
  co_await Engine::WaitSeconds{0.25f};
  UnblockClicks();
  ResultLinks::Current().CheckInterstitial(Ads::InterRequestSource::Win);
}

// The second half of the reveal, started by OnClickNo once the chapter gift is settled. The
// background is hidden before the streak is looked at; StreakGift shows it again if a second gift
// follows.
Engine::Routine WinViewController::ContinueAfterChapterGift() {
  co_await ShrinkGift();
  co_await Engine::WaitSeconds{1.0f};
  Hide(animationAreaBackground);
  auto* streak = Streak();
  if (streak && streak->IsCanCollect()) {
    co_await StreakGift();
    co_return;
  }
  co_await Engine::WaitSeconds{0.5f};
  if (ResultStreakWidget* widget = winningStreak.Get())
    if (auto tween = widget->AnimateTo(streakTo, streakGroup)) co_await tween;
  co_await FinalButtons();
}

void WinViewController::OnClickNo() {
  if (chapterGiftTaken) return;
  // Set before anything is paid, so a second press, or a video reward arriving after the choice,
  // finds the gift already taken.
  chapterGiftTaken = true;
  BlockClicks();
  StartSequence(ContinueAfterChapterGift());
  Hide(rewardUIController2);
  Hide(noUIController);
  const Engine::Node* from = giftGem ? &giftGem->node() : giftBox ? &giftBox->node() : nullptr;
  // SpawnGems takes the value of one icon, so 60 gems over 5 icons is 12 each. The reward has to
  // stay a multiple of giftGemCount, because integer division drops a remainder.
  SpawnGems(from, ConstValue::levelComleteReward / giftGemCount, giftGemCount);
  Hide(areaUIController);
}

void WinViewController::OnVideoButton2CloseAndFinish() {
  if (chapterGiftTaken) return;
  // Clearing this keeps FinalButtons from offering another video after this one.
  isRewardVideoLoaded = false;
  // Only the part above the plain reward, since OnClickNo pays that itself. With 60 gems and a
  // multiple of 3 this is 120, or 24 per icon, and the total comes to 180.
  const int extra = ConstValue::levelComleteReward * (ConstValue::chapterVideoRewardMultiple - 1);
  SpawnGems(giftBox ? &giftBox->node() : nullptr, extra / giftGemCount, giftGemCount);
  OnClickNo();
}

void WinViewController::OnVideoButton1CloseAndFinish() {
  isRewardVideoLoaded = false;
  if (IsDailyChallenge()) {
    OnVideoDailyChallengeCloseAndFinish();
    return;
  }
  SpawnGems(videoButton1 ? &videoButton1->node() : nullptr, ConstValue::levelComleteReward / giftGemCount,
            giftGemCount);
  Hide(rewardUIController);
  // The node is switched off a quarter of a second later to leave time for the hiding to play. The
  // handle covers a screen that closes in the meantime.
  if (Engine::Node* n = rewardUIController ? &rewardUIController->node() : nullptr) {
    Engine::Handle<Engine::Node> handle(n);
    Engine::Tweens::DelayedCall(0.25f, [handle] {
      if (handle) handle->SetActive(false);
    })->SetTarget(*n);
  }
  if (IsNormalVariant()) Widen(levelElements, levelWiden);
  StartWaitEnableClickButton();
}

// The exit flag is set only after the game is known to exist, so a call that can do nothing
// doesn't use up the one exit. After the mode's last level it leads to the all-complete screen;
// otherwise the player's current level starts, or the one after this index when there is no
// player.
void WinViewController::OnClickLevel() {
  if (left) return;
  auto* game = Game();
  auto* player = Player();
  if (!game) return;
  left = true;
  BlockClicks();
  auto* views = Views();
  if (IsShowLevelComplete()) {
    if (views) views->TryQuitView();
    ScreenUtility::ChangeView(ViewType::AllComplete);
    return;
  }
  if (views) views->TryQuitView();
  const GameMode mode = game->CurrentGameMode();
  game->StartGame(mode, player ? player->GetCurrentLevel(mode) : game->CurrentLevelIndex() + 1, 0, false, true);
}

// ---- daily challenge ----

Engine::Routine WinViewController::DailyChallengeStep() {
  // A challenge that needs all answers right plays the gift first; others go straight to the
  // buttons. The reward is granted here only when that gift has no video to offer. In the other
  // cases it waits for the player's choice, and the return button pays it at the latest.
  BlockClicks();
  auto* session = Lorvane::Game::GameplayLinks::Current().dailyChallenge;
  auto* manager = ResultLinks::Current().DailyChallenge();
  const GiftType type = manager ? manager->RewardType() : GiftType::Gem;
  if (session && session->IsNeedAllCorrect()) {
    co_await GiftAnimation(type, DailyChallengeReward());
    if (isRewardVideoLoaded) {
      co_await Engine::WaitSeconds{0.1f};
      Show(dailyChallengeRewardUIController);
      co_await Engine::WaitSeconds{1.0f};
      Show(dailyChallengeNoUIController);
      co_await Engine::WaitSeconds{0.1f};
    } else {
      co_await Engine::WaitSeconds{1.0f};
      GrantDailyChallenge(DailyChallengeReward(), giftGem ? &giftGem->node() : nullptr);
    }
    Show(dailyChallengeReturnUIController);
    co_await Engine::WaitSeconds{0.25f};
  } else if (isRewardVideoLoaded) {
    co_await Engine::WaitSeconds{0.1f};
    Show(dailyChallengeRewardUIController);
    co_await Engine::WaitSeconds{0.75f};
    Show(dailyChallengeReturnUIController);
    co_await Engine::WaitSeconds{0.25f};
  } else {
    Show(dailyChallengeReturnUIController);
    co_await Engine::WaitSeconds{0.25f};
  }
  UnblockClicks();
  ResultLinks::Current().CheckInterstitial(Ads::InterRequestSource::Win);
}

void WinViewController::GrantDailyChallenge(int amount, const Engine::Node* from) {
  // One grant per screen, whatever the route: taking the gift, watching the video or leaving. A
  // zero amount returns before the flag is set, so it doesn't use up the grant.
  if (dailyGranted || amount <= 0) return;
  dailyGranted = true;
  auto* manager = ResultLinks::Current().DailyChallenge();
  const GiftType type = manager ? manager->RewardType() : GiftType::Gem;
  auto* player = Player();
  switch (type) {
    // Gems go through the spawner, while items are added straight to the player's counts. Item2
    // raises two counts by the full amount each, so an amount of 3 adds three of both.
    case GiftType::Gem: SpawnReward(from, amount, giftGemCount); break;
    case GiftType::Item1:
      if (player) player->SetAddTimeItemCount(player->AddTimeItemCount() + amount);
      break;
    case GiftType::Item2:
      if (player) {
        player->SetHintItemCount(player->HintItemCount() + amount);
        player->SetHintAnswerItemCount(player->HintAnswerItemCount() + amount);
      }
      break;
    case GiftType::Item3:
      if (player) player->SetHintAnswerItemCount(player->HintAnswerItemCount() + amount);
      break;
  }
}

void WinViewController::OnClickDailyChallengeReturn() {
  if (left) return;
  // The plain reward is granted once, whichever way the player leaves: a
  // return before taking the gift must not lose it.
  GrantDailyChallenge(DailyChallengeReward(), dailyChallengeReturnButton ? &dailyChallengeReturnButton->node() : nullptr);
  QuitDailyChallenge();
}

void WinViewController::OnClickDailyChallengeNo() {
  GrantDailyChallenge(DailyChallengeReward(), giftGem ? &giftGem->node() : nullptr);
  // Started with StartRoutine, not StartSequence, so the shrinking doesn't count as part of the
  // reveal. The screen stays open, and a later return finds the reward already granted and just
  // leaves.
  StartRoutine(ShrinkGift());
  Hide(dailyChallengeRewardUIController);
  Hide(dailyChallengeNoUIController);
  Hide(animationAreaBackground);
  UnblockClicks();
}

void WinViewController::OnVideoDailyChallengeCloseAndFinish() {
  // Unlike the chapter video, this pays the whole multiplied amount in one grant: 50 with a
  // multiple of 3 is 150. It must therefore come before any plain grant, and a reward already
  // taken makes it do nothing.
  if (left || dailyGranted) return;
  isRewardVideoLoaded = false;
  auto* manager = ResultLinks::Current().DailyChallenge();
  const bool gems = !manager || manager->RewardType() == GiftType::Gem;
  GrantDailyChallenge(DailyChallengeReward() * ConstValue::chapterVideoRewardMultiple,
                      dailyChallengeRewardButton ? &dailyChallengeRewardButton->node() : nullptr);
  if (!gems) {
    QuitDailyChallenge();
    return;
  }
  // Let the gems be seen leaving before the screen goes.
  BlockClicks();
  // The delayed call may outlive the screen, so it goes through a handle. QuitDailyChallenge
  // checks the exit flag again when it runs.
  Engine::Handle<WinViewController> self(this);
  Engine::Tweens::DelayedCall(1.0f, [self] {
    if (self) self->QuitDailyChallenge();
  })->SetTarget(*this);
}

void WinViewController::QuitDailyChallenge() {
  if (left) return;
  left = true;
  BlockClicks();
  if (auto* views = Views()) views->TryQuitView();
  // The calendar request is set before the change to Home, so it is already in place when that
  // view opens.
  if (auto* manager = ResultLinks::Current().DailyChallenge()) manager->SetNeedShowCalendar(true);
  ScreenUtility::ChangeView(ViewType::Home);
}

void WinViewController::OnEscapeKeyDown() {
  // Escape can't cut the reveal short, because clicks are blocked while it runs. During the
  // chapter gift's choice clicks are enabled but the level button isn't shown yet, so the key does
  // nothing and the gift can't be skipped.
  if (ClicksBlocked()) return;
  if (IsDailyChallenge())
    OnClickDailyChallengeReturn();
  else if (IsShown(levelUIController))
    OnClickLevel();
}

void WinViewController::OnVisibleHiding() {
  ResultLinks::Current().SetPushAd(false);
  ResultViewController::OnVisibleHiding();
}

}  // namespace Lorvane::Screens
