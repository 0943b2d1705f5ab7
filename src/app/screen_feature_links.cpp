/*
 * Fills the current screen links with lambdas that forward to the daily challenge, daily reward,
 * leaderboard, profile and achievement features, so a screen calls a link and not the feature
 * itself. Lambdas that need a feature capture the raw strategy pointer and fetch the feature at
 * each call, so they work only while that strategy manager lives. In the other direction, two
 * features receive a link for opening views.
 */
#include "app/screen_feature_links.h"

#include "frame/system_manager.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/achievement/achievement_manager.h"
#include "progression/daily_challenge/daily_challenge_manager.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/profile/profile_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/screen_links.h"
#include "screens/screen_utility.h"

namespace Lorvane::App {

void LinkScreens(SystemManager& registry) {
  auto* strategy = registry.strategyManager.get();
  // Without a strategy manager nothing is changed, and links set earlier stay as they were.
  if (!strategy) return;
  auto& links = Screens::ScreenLinks::Current();
  // Prompts open over the screen that asked, so closing one returns there.
  auto openOver = [](UI::View::ViewType type) { Screens::ScreenUtility::EnterView(type); };
  strategy->DailyChallenge().links.openView = openOver;
  strategy->DailyReward().links.openView = openOver;

  // ---- loading ----
  links.loadLeaderboardScores = [strategy] { strategy->Leaderboard().LoadScoreInfos(); };
  links.initializeProfileId = [strategy] { strategy->Profile().InitializeId(); };

  // ---- home prompts ----
  links.isDailyRewardDue = [strategy] { return strategy->DailyReward().CheckDailyReward(); };
  links.showDailyReward = [strategy] { strategy->DailyReward().ShowDailyReward(); };
  links.needShowCalendar = [strategy] { return strategy->DailyChallenge().NeedShowCalendar(); };
  links.showCalendar = [strategy] { strategy->DailyChallenge().ShowCalendar(); };
  links.hasLeaderboardReward = [strategy] { return strategy->Leaderboard().CheckReward(); };

  // ---- home buttons ----
  links.isDailyChallengeEnable = [strategy] { return strategy->DailyChallenge().IsChallengeEnable(); };
  // The caller supplies the time, here and in the links that start and complete a challenge; no
  // clock is read in this function.
  links.isTodayChallengeComplete = [strategy](Engine::DateTime time) {
    return strategy->DailyChallenge().IsTodayComplete(time);
  };
  links.startTodayChallenge = [strategy](Engine::DateTime time) { strategy->DailyChallenge().StartChallenge(time); };
  // Depends on the language alone through a static function, so it captures nothing and does not
  // need the strategy manager to be alive.
  links.isAchievementEnable = [](GameFramework::Localization::Language language) {
    return Strategy::Achievement::AchievementManager::IsEnableAchievementLanguage(language);
  };

  // ---- game screen ----
  links.dailyRewardEnable = [strategy] { strategy->DailyReward().Enable(); };
  links.achievementAddUseTimeProps = [strategy] { strategy->Achievement().AddUseTimeProps(); };
  links.achievementAddUseEraseProps = [strategy] { strategy->Achievement().AddUseEraseProps(); };
  links.completeChallenge = [strategy](Engine::DateTime time) { strategy->DailyChallenge().CompleteChallenge(time); };
  links.dailyChallengeFail = [strategy] { strategy->DailyChallenge().ChallengeFail(); };
  // RunningChallenge can give null, and the screen then gets the constant game time, cast to
  // float.
  links.challengeTime = [strategy] {
    const auto* running = strategy->DailyChallenge().RunningChallenge();
    return running ? running->time : static_cast<float>(ConstValue::gameTime);
  };
}

}  // namespace Lorvane::App
