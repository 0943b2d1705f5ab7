#pragma once
// Plays Normal levels headless through the game manager, standing in for the
// game, recovery, failure and win screens: it pays the option reward and the
// streak gifts through the gem spawner, counts the streak on a new win,
// resets it as the screens do on a loss, recovers or declines as its tape
// says, and skips once the skip is offered.
#include <cstddef>
#include <vector>

#include "engine/math_types.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "frame/const_value.h"
#include "gameplay/game_manager.h"
#include "gameplay/gem_spawner.h"
#include "gameplay/player_manager.h"
#include "progression/winning_streak/winning_streak_manager.h"

class AutoplayDriver {
 public:
  enum class Kind { Right, Wrong, Timeout, Recover, Decline };
  struct Step {
    Kind kind;
    int seconds = 8;       // timer number changes before the answer
    bool useItem = false;  // an add-time item before the answer
  };
  struct Totals {
    int rights = 0, recoveries = 0, gifts = 0, itemGems = 0, runs = 0, skips = 0;
  };

  AutoplayDriver(Lorvane::Game::GameManager& gameManager, Lorvane::Player::PlayerManager& playerManager,
                 Lorvane::Strategy::WinningStreak::WinningStreakManager& streakManager, Lorvane::GemSpawner& gemSpawner)
      : game(gameManager), player(playerManager), streak(streakManager), spawner(gemSpawner) {
    game.OnGameStop().Add([this](bool win) {
      ended = true;
      won = win;
      // The game screen counts a new win in the streak at once.
      if (win && game.CurrentGameMode() != Lorvane::GameMode::DailyChallenge && game.IsNewLevel()) streak.Win();
    });
  }

  // A tape answered in order; a generated one for the rest.
  void SetTape(std::vector<Step> steps) { tape = std::move(steps); }
  void AppendSeeded(std::uint64_t seed, int answers) {
    Engine::SeededRandom random(seed);
    for (int i = 0; i < answers; ++i) {
      const double r = random.NextDouble();
      Step step{r < 0.75 ? Kind::Right : r < 0.92 ? Kind::Wrong : Kind::Timeout, random.Next(3, 16),
                random.NextDouble() < 0.1};
      if (step.kind == Kind::Timeout) step.seconds = 25;
      tape.push_back(step);
      if (step.kind != Kind::Right) tape.push_back({random.NextDouble() < 0.5 ? Kind::Recover : Kind::Decline});
    }
  }

  // Plays the selected level until it is passed (won or skipped); false when the tape ran out.
  bool PlayLevel() {
    const bool newLevel = player.GetLevelData(Lorvane::GameMode::Normal).currentLevel ==
                          player.GetLevelData(Lorvane::GameMode::Normal).unlockLevel;
    if (!game.StartGame(Lorvane::GameMode::Normal, player.GetCurrentLevel(Lorvane::GameMode::Normal), 0, false, true))
      return false;
    ++totals.runs;
    while (true) {
      ended = false;
      while (!ended) {
        const Step* step = NextAnswer();
        if (!step) return false;
        Answer(*step);
      }
      Land();
      if (won) {
        // The win screen: a reached milestone pays its gift in five gems.
        if (newLevel && streak.IsCanCollect()) {
          totals.gifts += streak.UIReward();
          spawner.SpawnReward({0, 0}, streak.UIReward(), 5);
          Land();
        }
        RefreshSnapshots();
        return true;
      }
      if (!Lost(newLevel)) return true;  // skipped
    }
  }

  Totals totals;

 private:
  const Step* NextAnswer() {
    while (position < tape.size() && (tape[position].kind == Kind::Recover || tape[position].kind == Kind::Decline))
      ++position;
    return position < tape.size() ? &tape[position++] : nullptr;
  }
  // The decision waiting on the tape, if the next step is one; declining otherwise.
  bool NextDecisionIsRecover() {
    if (position < tape.size() && (tape[position].kind == Kind::Recover || tape[position].kind == Kind::Decline))
      return tape[position++].kind == Kind::Recover;
    return false;
  }

  void Answer(const Step& step) {
    if (step.useItem) {
      const bool owned = player.AddTimeItemCount() > 0;
      if (player.TryPayItem(Lorvane::Player::PlayerManager::ItemType::AddTime)) {
        if (!owned) totals.itemGems += Lorvane::Player::PlayerManager::GetItemPrice(
                        Lorvane::Player::PlayerManager::ItemType::AddTime);
        game.UseItem();
      }
    }
    for (int i = 0; i < step.seconds; ++i) game.AddTotalTime();
    switch (step.kind) {
      case Kind::Right:
        ++totals.rights;
        spawner.Spawn({0, 0}, 1, 2);
        game.SelectOption(true);
        break;
      case Kind::Wrong: game.SelectOption(false); break;
      default: game.Timeout(); break;
    }
  }

  // The loss as the screens handle it; true when the level goes on (recovered
  // or tried again), false when it was skipped.
  bool Lost(bool newLevel) {
    bool recoveryView = game.CurrentQuestionIndex() > 0;
    if (!recoveryView && newLevel) {
      if (streak.HasUIWinningStreak())
        recoveryView = true;
      else
        streak.Fail();
    }
    if (recoveryView) {
      if (NextDecisionIsRecover() && player.TryPayGems(Lorvane::ConstValue::gemRecoveryPrice)) {
        ++totals.recoveries;
        game.Recovery();
        return true;
      }
      if (newLevel) streak.Fail();
    }
    RefreshSnapshots();
    if (player.IsShowSkip(Lorvane::GameMode::Normal)) {
      ++totals.skips;
      game.Skip();
      return false;
    }
    game.TryAgain();
    return true;
  }

  void RefreshSnapshots() {
    streak.UpdateUIWinningStreakCount();
    streak.UpdateUIGroup();
  }

  // Lets every gem in the air land.
  void Land() {
    for (int i = 0; i < 600 && spawner.SpawnActionCount() > 0; ++i) {
      Engine::Time::Advance(1.0f / 60.0f);
      Engine::Scene::Current().Update();
    }
  }

  Lorvane::Game::GameManager& game;
  Lorvane::Player::PlayerManager& player;
  Lorvane::Strategy::WinningStreak::WinningStreakManager& streak;
  Lorvane::GemSpawner& spawner;
  std::vector<Step> tape;
  std::size_t position = 0;
  bool ended = false, won = false;
};
