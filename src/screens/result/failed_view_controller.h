#pragma once
// The level is lost: try again (optionally with a video worth 60 gems),
// skip the level with a video once the player has failed the level he is
// stuck on three times, or go home. The Normal variant shows the weekly
// board; the daily challenge shows the questions answered so far.
#include <vector>

#include "engine/layout_element.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/text.h"
#include "screens/result/result_view_controller.h"

namespace Lorvane::Screens {

class RankChangePanel;

class FailedViewController : public ResultViewController {
 public:
  static constexpr float tryAgainWiden = 200;
  static constexpr float bannerMargin = 30;

  // Bound from the template; all optional.
  Engine::Handle<Engine::Text> textLevel;
  Engine::Handle<RankChangePanel> leaderboardPanel;
  Element bannerAreaUIController;
  Element tryAgainRewardUIController;
  Engine::Handle<Ads::RewardVideoButton> tryAgainVideoButton;
  Engine::Handle<Engine::Text> textTryAgainReward;
  Element skipRewardUIController;
  Engine::Handle<Ads::RewardVideoButton> skipVideoButton;
  Element tryAgainUIController;
  Engine::Handle<UI::ButtonController> tryAgainButton;
  Element noUIController;
  Engine::Handle<UI::ButtonController> noButton;
  Element dailyChallengeTryAgainUIController;
  Engine::Handle<UI::ButtonController> dailyChallengeTryAgainButton;
  Element dailyChallengeNoUIController;
  Engine::Handle<UI::ButtonController> dailyChallengeNoButton;
  Engine::Handle<ResultStreakWidget> winningStreak;
  Element imageWinningStreak;
  Engine::Handle<Engine::Node> winningStreakArea;
  Engine::Handle<Engine::Node> buttonsLayout;
  std::vector<Engine::Handle<Engine::LayoutElement>> tryAgainElements;
  Engine::Handle<ResultRatingWidget> ratingWidget;
  Engine::Handle<Engine::Node> imageRating;
  Element questionArea;

  // Set by the opener right after it opened the screen: whether this screen
  // may ask for an interstitial.
  bool ShowInter() const { return showInter; }
  void SetShowInter(bool value) { showInter = value; }
  bool IsSkip() const { return isSkip; }
  bool IsNormalVariant() const { return static_cast<bool>(leaderboardPanel); }

  void OnClickTryAgain();
  void OnClickNo();
  void OnVideoButtonTryAgainCloseAndFinish();
  void OnVideoButtonSkipCloseAndFinish();

 protected:
  void OnInitialize() override;
  void OnVisibleHiding() override;
  void OnEscapeKeyDown() override { OnClickNo(); }

 private:
  Engine::Routine ButtonSequence();
  Engine::Routine UpdateStreak();
  void CheckButtonsLayout();
  bool IsDailyChallenge() const;

  bool showInter = false;
  bool isSkip = false;
  bool updateWinningStreakText = false;
  bool left = false;
  std::int32_t streakTo = 0;
  std::vector<std::int32_t> streakGroup;
};

}  // namespace Lorvane::Screens
