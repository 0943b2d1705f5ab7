#pragma once
// The level is passed. One controller serves three layouts: the Normal one
// (with the weekly board: the rank climb, the rating, the streak and a
// video for 60 gems), the Riddles one (the chapter's progress and, after
// its fourth level, the chapter gift of 60 gems, 180 with a video), and the
// daily challenge's (its score card and reward). It reviews the level's
// answers, runs a timed reveal, and leads to the next level, the
// all-complete screen or home. Gems always fly through the gem spawner.
#include <memory>
#include <vector>

#include "engine/layout_element.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "screens/result/result_view_controller.h"
#include "screens/streak/winning_streak_chapter_progress.h"
#include "storage/types/gift_type.h"
#include "ui/progress_bar.h"

namespace Lorvane::UI::Result {
class GiftBox;
class GiftItem;
}  // namespace Lorvane::UI::Result

namespace Lorvane::Screens {

class DailyChallengeArea;
class RankChangePanel;

class WinViewController : public ResultViewController {
 public:
  static constexpr float levelWiden = 230;
  static constexpr int giftGemCount = 5;

  // Bound from the template; all optional.
  Engine::Handle<RankChangePanel> leaderboardPanel;
  Element bannerAreaUIController, areaUIController;
  Element rewardUIController;
  Engine::Handle<Ads::RewardVideoButton> videoButton1;
  Engine::Handle<Engine::Text> textReward;
  Element rewardUIController2;
  Engine::Handle<Ads::RewardVideoButton> videoButton2;
  Engine::Handle<Engine::Text> textReward2, textReward3;
  Element noUIController;
  Engine::Handle<UI::ButtonController> noButton;
  Element levelUIController;
  Engine::Handle<UI::ButtonController> levelButton;
  std::vector<Engine::Handle<Engine::LayoutElement>> levelElements;
  Engine::Handle<Engine::Text> textLevel;
  Engine::Handle<UI::ProgressBar> progressBar;
  // The four-step chapter bar; a plain progress bar stands in where a layout has none.
  Engine::Handle<Strategy::WinningStreak::WinningStreakChapterProgress> winningStreakChapterProgress;
  Engine::Handle<Engine::Text> textProgress;
  Engine::Handle<Engine::Node> progressObject;
  Engine::Handle<ResultStreakWidget> winningStreak;
  Element imageWinningStreak;
  Engine::Handle<ResultRatingWidget> ratingWidget;
  Engine::Handle<Engine::Node> imageRating;
  std::vector<Engine::Handle<Engine::Text>> words;
  Engine::Handle<DailyChallengeArea> dailyChallengeArea;
  Element dailyChallengeRewardUIController, dailyChallengeReturnUIController, dailyChallengeNoUIController;
  Engine::Handle<Ads::RewardVideoButton> dailyChallengeRewardButton;
  Engine::Handle<UI::ButtonController> dailyChallengeReturnButton, dailyChallengeNoButton;
  Engine::Handle<Engine::Text> textDailyChallengeRewardCount, textDailyChallengeRewardMultiple;
  Engine::Handle<Engine::Image> imageDailyChallengeReward;
  std::vector<std::shared_ptr<Engine::Sprite>> dailyChallengeRewardSprites;
  Element animationAreaBackground;
  Engine::Handle<UI::Result::GiftBox> giftBox;
  Engine::Handle<UI::Result::GiftItem> giftGem;
  Engine::Handle<Engine::ParticleSystem> crownParticles, winParticle;

  bool IsRewardVideoLoaded() const { return isRewardVideoLoaded; }
  bool IsNormalVariant() const { return static_cast<bool>(leaderboardPanel); }
  // The mode's last level was just passed and every level is unlocked.
  bool IsShowLevelComplete() const;
  // The daily-challenge reward: 10 per right answer in gems, else one item.
  int DailyChallengeReward() const;

  void OnClickLevel();
  void OnClickNo();
  void OnVideoButton1CloseAndFinish();
  void OnVideoButton2CloseAndFinish();
  void OnClickDailyChallengeReturn();
  void OnClickDailyChallengeNo();
  void OnVideoDailyChallengeCloseAndFinish();

 protected:
  void OnInitialize() override;
  void OnVisibleHiding() override;
  void OnEscapeKeyDown() override;

 private:
  void UpdateUI();
  Engine::Routine RevealSequence();
  Engine::Routine StreakStep();
  Engine::Routine ChapterGift();
  Engine::Routine StreakGift();
  Engine::Routine FinalButtons();
  Engine::Routine ContinueAfterChapterGift();
  Engine::Routine DailyChallengeStep();
  Engine::Routine GiftAnimation(GiftType type, int count);
  Engine::Routine ShrinkGift();
  void GrantDailyChallenge(int amount, const Engine::Node* from);
  void QuitDailyChallenge();
  bool IsDailyChallenge() const;

  bool isRewardVideoLoaded = false;
  bool updateWinningStreakText = false;
  bool chapterGiftTaken = false;
  bool dailyGranted = false;
  bool left = false;
  std::int32_t streakTo = 0;
  std::vector<std::int32_t> streakGroup;
};

}  // namespace Lorvane::Screens
