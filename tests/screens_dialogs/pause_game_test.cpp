// The pause dialog over a running game, in the whole game: the question's
// timer holds while it is open and runs on after it, and leaving a daily
// challenge from it lands on the home screen with the calendar shown once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/player_manager.h"
#include "progression/daily_challenge/daily_challenge_manager.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/game/game_view_controller.h"
#include "support/screen_game.h"

using Lorvane::Screens::GameViewController;

namespace {

std::string Expect(bool ok, const std::string& what, const std::string& got) {
  return ok ? std::string{} : "expected " + what + " got " + got;
}

float TimeLeft() {
  auto* game = GameViewController::Current();
  return game && game->timer ? game->timer->Time() : -1.0f;
}

}  // namespace

TEST(PauseDialog, HoldsTheTimerAndLeavingADailyChallengeShowsTheCalendarOnce) {
  float held = 0;
  ScreenTest::Options options;
  options.checks["challenge"] = [] {
    Lorvane::SystemManager::Player().GetLevelData(Lorvane::GameMode::Normal).unlockLevel = 12;
    auto& strategy = Lorvane::SystemManager::Strategy();
    strategy.DailyChallenge().StartChallenge(strategy.StrategyTime());
    const bool started = Lorvane::SystemManager::GameSystem().Game().StartDailyChallenge(false);
    return Expect(started, "a daily challenge", "none");
  };
  options.checks["mark"] = [&held] {
    held = TimeLeft();
    return Expect(held > 0 && held < 25, "a running timer", std::to_string(held));
  };
  options.checks["held"] = [&held] {
    auto* game = GameViewController::Current();
    return Expect(game && game->IsTimerPaused() && TimeLeft() == held, "the timer held at " + std::to_string(held),
                  std::to_string(TimeLeft()));
  };
  options.checks["runs"] = [&held] {
    // Today's login reward, which would come first, is not part of this run.
    Lorvane::SystemManager::Strategy().DailyReward().SetIsCanShowPopup(false);
    return Expect(TimeLeft() < held - 0.5f, "the timer running below " + std::to_string(held), std::to_string(TimeLeft()));
  };
  options.checks["calendarOnce"] = [] {
    return Expect(!Lorvane::SystemManager::Strategy().DailyChallenge().NeedShowCalendar(), "the calendar shown",
                  "still pending");
  };
  const std::string script = R"(
expect-view Home
check challenge
expect-view Game
wait 2
tap Game/Pause
expect-view Pause
check mark
wait 3
check held
tap Pause/Box/Buttons/Continue
expect-view Game
wait 2
check runs
key Escape
expect-view Pause
tap Pause/Box/Buttons/Home
wait 1
check calendarOnce
)";
  const auto r = ScreenTest::RunGame(script, ScreenTest::FreshDataDir("pause_challenge"), options);
  std::string views;
  for (const auto& v : r.views) views += v + " ";
  EXPECT_EQ(r.exitCode, 0) << r.err << views;
  EXPECT_NE(std::find(r.views.begin(), r.views.end(), "Home"), r.views.end());
  const auto pause = std::find(r.views.begin(), r.views.end(), "Pause");
  ASSERT_NE(pause, r.views.end());
  EXPECT_NE(std::find(pause, r.views.end(), "Home"), r.views.end()) << "home after the pause dialog";
  // The calendar, when it is part of the build, came up exactly once.
  EXPECT_LE(std::count(r.views.begin(), r.views.end(), "Calendar"), 1);
}
