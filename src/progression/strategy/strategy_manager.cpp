/*
 * Builds the progression managers, connects them through callbacks and drives the two feature
 * clocks. The stored time has to be loaded by Initialize before the per-frame update does
 * anything. From then on UpdateStrategyTime compares the wall clock with the strategy time and
 * hands a changed second to SetStrategyTime, which moves both clocks, stores the new time and
 * raises the events. The leaderboard clock is derived from the strategy time and is not stored
 * itself.
 */
#include "progression/strategy/strategy_manager.h"

#include "engine/clock.h"
#include "frame/date_time_extension.h"
#include "progression/rating/rating_manager.h"
#include "progression/strategy/ads_manager.h"
#include "progression/strategy/contrast_manager.h"
#include "progression/strategy/game/game_manager.h"
#include "gameplay/user_records.h"
#include "progression/winning_streak/winning_streak_manager.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/achievement/achievement_manager.h"
#include "progression/daily_challenge/daily_challenge_manager.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/profile/profile_manager.h"

namespace Lorvane::Strategy {

using Engine::DateTime;
using FrameworkTools::System::DateTimeExtension;

StrategyManager::StrategyManager()
    : winningStreakManager(std::make_unique<WinningStreak::WinningStreakManager>()),
      contrastManager(std::make_unique<Contrast::ContrastManager>()),
      ratingManager(std::make_unique<Rating::RatingManager>()),
      adsManager(std::make_unique<Ads::AdsManager>()),
      gameManager(std::make_unique<Game::GameManager>()),
      dailyRewardManager(std::make_unique<Strategy::DailyReward::DailyRewardManager>()),
      dailyChallengeManager(std::make_unique<Strategy::DailyChallenge::DailyChallengeManager>()),
      achievementManager(std::make_unique<Strategy::Achievement::AchievementManager>()),
      profileManager(std::make_unique<Strategy::Profile::ProfileManager>()),
      leaderboardManager(std::make_unique<Lorvane::Leaderboard::LeaderboardManager>()) {
  // Runs in the body because the links are set on managers that the initializer list has just
  // created.
  LinkFeatures();
}

// The callbacks let one feature reach another without holding a reference to it. Each captures
// this and looks up its target when called, so it must not be called after this object is gone.
void StrategyManager::LinkFeatures() {
  dailyRewardManager->links.addLogin = [this] { achievementManager->AddLogin(); };
  profileManager->links.addAvatar = [this] { achievementManager->AddAvatar(); };
  profileManager->links.addAvatarFrame = [this] { achievementManager->AddAvatarFrame(); };
  profileManager->links.currentFakeIds = [this] { return leaderboardManager->CurrentFakeIdList(); };
  profileManager->links.createFakeId = [this](bool showPrefix, const std::set<std::string>& avoid) {
    return leaderboardManager->CreateFakeId(showPrefix, avoid);
  };
}

// Defined here rather than in the header because unique_ptr needs the complete manager types to
// delete them, and the header only declares them.
StrategyManager::~StrategyManager() = default;

// Both clocks are set before the leaderboard manager receives this object, so it can already read
// them. Without a record the times stay at the minimum value.
void StrategyManager::Initialize() {
  if (auto* record = Lorvane::Game::UserRecords::Strategy()) strategyTime = record->StrategyTime();
  leaderboardTime = GetLeaderboardTime(strategyTime);
  initialized = true;
  dailyRewardManager->Initialize();
  leaderboardManager->Initialize(this);
}

void StrategyManager::InitializeContrast() {
  contrastManager->Initialize();
  winningStreakManager->Initialize();
  dailyChallengeManager->Initialize();
  achievementManager->Initialize();
  profileManager->Initialize();
}

void StrategyManager::UpdateStrategyTime() {
  // Before the stored time is loaded, an update would compare against the minimum value and
  // overwrite the record with the current time.
  if (!initialized) return;
  const DateTime now = Engine::Clock::Now();
  if (DateTimeExtension::DiffSecond(now, strategyTime)) SetStrategyTime(now);
}

void StrategyManager::SetStrategyTime(DateTime time) {
  const DateTime oldTime = strategyTime;
  // The board clock keeps the instant it last saw instead of converting the
  // old local time again: after a time-zone change that conversion would use
  // the new zone and move the board's clock by the zone difference.
  const DateTime oldLeaderboardTime = leaderboardTime;
  strategyTime = time;
  const DateTime newLeaderboardTime = GetLeaderboardTime(time);
  leaderboardTime = newLeaderboardTime;
  // Stored before the events are raised, so a handler finds the members and the record already at
  // the new time. Without a record the clock still advances in memory.
  if (auto* record = Lorvane::Game::UserRecords::Strategy()) record->SetStrategyTime(time);

  if (DateTimeExtension::DiffSecond(oldLeaderboardTime, newLeaderboardTime) && !onLeaderboardTimeChanged.Empty())
    onLeaderboardTimeChanged(MakeTimeChangedData(oldLeaderboardTime, newLeaderboardTime, isLaunch));
  if (DateTimeExtension::DiffSecond(oldTime, time) && !onTimeChanged.Empty())
    onTimeChanged(MakeTimeChangedData(oldTime, time, isLaunch));
  // Cleared only after both events, so the leaderboard event and the strategy event of the first
  // call can both carry the launch flag.
  isLaunch = false;
}

// For example 06:59 UTC becomes 23:59 of the day before, and 07:00 UTC becomes 00:00 of the same
// day. The minimum value is returned early because nothing lies seven hours below it.
DateTime StrategyManager::GetLeaderboardTime(DateTime time) {
  if (time == DateTime::MinValue()) return time;
  return time.ToUniversalTime().AddHours(-7);
}

// Each flag is worked out separately: a step from 23:59 to 00:00 sets the minute and day flags,
// while week and month are set only if that midnight also crosses their boundary.
StrategyManager::TimeChangedData StrategyManager::MakeTimeChangedData(DateTime oldTime, DateTime newTime,
                                                                      bool isLaunch) {
  TimeChangedData data;
  data.time = newTime;
  data.isLaunch = isLaunch;
  data.isMinuteChanged = DateTimeExtension::DiffMinute(oldTime, newTime);
  data.isDayChanged = DateTimeExtension::DiffDays(oldTime, newTime);
  data.isWeekChanged = DateTimeExtension::DiffWeek(oldTime, newTime);
  data.isMonthChanged = DateTimeExtension::DiffMonth(oldTime, newTime);
  return data;
}

}  // namespace Lorvane::Strategy
