#pragma once
// Owner of the progression features and of the feature clock: the persisted
// strategy time, advanced once per frame, from whose day, week and month
// roll-overs the daily features derive, and a second clock at UTC-7 for the
// leaderboard periods.
#include <memory>

#include "engine/date_time.h"
#include "frame/event_list.h"

namespace Lorvane::Leaderboard {
class LeaderboardManager;
}

namespace Lorvane::Strategy {

namespace WinningStreak {
class WinningStreakManager;
}
namespace Contrast {
class ContrastManager;
}
namespace Rating {
class RatingManager;
}
namespace Ads {
class AdsManager;
}
namespace Game {
class GameManager;
}
namespace DailyReward {
class DailyRewardManager;
}
namespace DailyChallenge {
class DailyChallengeManager;
}
namespace Achievement {
class AchievementManager;
}
namespace Profile {
class ProfileManager;
}

class StrategyManager {
 public:
  // One per raised event; the flags compare calendar fields, not direction,
  // so a clock moved back a day still reports a new day.
  class TimeChangedData {
   public:
    Engine::DateTime time;
    bool isLaunch = false;
    bool isMinuteChanged = false;
    bool isDayChanged = false;
    bool isWeekChanged = false;
    bool isMonthChanged = false;
  };

  StrategyManager();
  ~StrategyManager();
  StrategyManager(const StrategyManager&) = delete;
  StrategyManager& operator=(const StrategyManager&) = delete;

  WinningStreak::WinningStreakManager& WinningStreak() { return *winningStreakManager; }
  Contrast::ContrastManager& Contrast() { return *contrastManager; }
  Rating::RatingManager& Rating() { return *ratingManager; }
  Ads::AdsManager& Ads() { return *adsManager; }
  Game::GameManager& Game() { return *gameManager; }
  DailyReward::DailyRewardManager& DailyReward() { return *dailyRewardManager; }
  DailyChallenge::DailyChallengeManager& DailyChallenge() { return *dailyChallengeManager; }
  Achievement::AchievementManager& Achievement() { return *achievementManager; }
  Profile::ProfileManager& Profile() { return *profileManager; }
  Leaderboard::LeaderboardManager& Leaderboard() { return *leaderboardManager; }

  Engine::DateTime StrategyTime() const { return strategyTime; }
  void SetStrategyTime(Engine::DateTime time);
  bool Initialized() const { return initialized; }
  void SetInitialized(bool value) { initialized = value; }

  GameFramework::Event<const TimeChangedData&>& OnTimeChanged() { return onTimeChanged; }
  GameFramework::Event<const TimeChangedData&>& OnLeaderboardTimeChanged() { return onLeaderboardTimeChanged; }

  // Loads the stored time; the first events come with the next frame.
  void Initialize();
  // The A/B group and the features that depend on it, after the version bookkeeping.
  void InitializeContrast();
  // Once per frame: raises the clock events when the wall-clock second changed.
  void UpdateStrategyTime();

  // UTC minus 7 hours, so leaderboard days turn at 07:00 UTC; the minimum
  // value (nothing stored yet) stays as it is.
  static Engine::DateTime GetLeaderboardTime(Engine::DateTime time);
  static TimeChangedData MakeTimeChangedData(Engine::DateTime oldTime, Engine::DateTime newTime, bool isLaunch);

 private:
  std::unique_ptr<WinningStreak::WinningStreakManager> winningStreakManager;
  std::unique_ptr<Contrast::ContrastManager> contrastManager;
  std::unique_ptr<Rating::RatingManager> ratingManager;
  std::unique_ptr<Ads::AdsManager> adsManager;
  std::unique_ptr<Game::GameManager> gameManager;
  std::unique_ptr<Strategy::DailyReward::DailyRewardManager> dailyRewardManager;
  std::unique_ptr<Strategy::DailyChallenge::DailyChallengeManager> dailyChallengeManager;
  std::unique_ptr<Strategy::Achievement::AchievementManager> achievementManager;
  std::unique_ptr<Strategy::Profile::ProfileManager> profileManager;
  std::unique_ptr<Lorvane::Leaderboard::LeaderboardManager> leaderboardManager;
  // Wires the features to each other and to the gameplay layer.
  void LinkFeatures();

  Engine::DateTime strategyTime = Engine::DateTime::MinValue();
  Engine::DateTime leaderboardTime = Engine::DateTime::MinValue();
  bool isLaunch = true;
  bool initialized = false;
  GameFramework::Event<const TimeChangedData&> onTimeChanged;
  GameFramework::Event<const TimeChangedData&> onLeaderboardTimeChanged;
};

}  // namespace Lorvane::Strategy
