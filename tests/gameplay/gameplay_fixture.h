/*
 * Gives gameplay tests working managers whose outside links are replaced by lambdas on the
 * fixture. Those lambdas read fields such as language, levelCounts and the guide flags at the time
 * of the call, so a test can change them mid-run, and they record views, ratings and gems for the
 * test to check. SetUp clears the process-wide state and then calls Build; Teardown undoes Build,
 * and Restart runs the two in a row. The recorded values and the loaded levels belong to the
 * fixture and therefore outlast a restart.
 */
#pragma once
// A registry holding the storage records, the player, the strategy and the
// game system, on the in-memory key-value store, with a manual clock, a
// seeded generator and in-memory levels. Restart() saves, drops every
// manager and builds them again from what was stored, as a new run would.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/core/common_question.h"
#include "content/core/level.h"
#include "content/core/riddles/riddles_question.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween_manager.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/player_manager.h"
#include "gameplay/user_records.h"
#include "progression/rating/rating_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "progression/winning_streak/winning_streak_manager.h"
#include "storage/framework/storage_system.h"

class GameplayTest : public ::testing::Test {
 protected:
  using Language = GameFramework::Localization::Language;
  using GameMode = Lorvane::GameMode;
  using ViewType = Lorvane::UI::View::ViewType;
  // One call to change the view; the flag passed between type and style is not kept.
  struct ViewChange {
    ViewType type;
    std::string style;
  };

  void SetUp() override {
    // The store, scene, tweens, time, clock, generator and log are shared by the whole process, so
    // each test first clears what the one before it left.
    Engine::Prefs::Close();
    Engine::Scene::Current().Clear();
    Engine::TweenManager::KillAll();
    Engine::Time::Reset();
    Engine::Clock::Set(Engine::DateTime::FromCivil(2026, 3, 4, 10, 0, 0, 0, Engine::DateTimeKind::Utc));
    Engine::Random::Seed(7);
    GameFramework::LogManager::Clear();
    // Set before Build so that the managers can already ask for the counts while they initialize.
    levelCounts[{Language::English, GameMode::Normal}] = 40;
    levelCounts[{Language::English, GameMode::Riddles}] = 12;
    // Created here and not in Build, so that Restart leaves it in place for the records it builds
    // anew.
    storageSystem = std::make_unique<GameFramework::Storage::StorageSystem>();
    Build();
  }

  void TearDown() override {
    // The managers and records go first, while the storage system still exists.
    Teardown();
    storageSystem.reset();
    Engine::Scene::Current().Clear();
    Engine::TweenManager::KillAll();
    // Gives later tests in the same process the real clock back.
    Engine::Clock::UseSystemClock();
    Engine::Prefs::Close();
  }

  // ---- the registry ----
  void Build() {
    // Taken before Reset and used after it, so Reset has to clear this same object in place.
    auto& links = Lorvane::Game::GameplayLinks::Current();
    Lorvane::Game::GameplayLinks::Reset();
    links.currentLanguage = [this] { return language; };
    // A language and mode without an entry report 0 levels, which stands for not loaded.
    links.levelCount = [this](Language l, GameMode m) {
      auto it = levelCounts.find({l, m});
      return it == levelCounts.end() ? 0 : it->second;
    };
    links.changeView = [this](ViewType type, bool, const std::string& style) { views.push_back({type, style}); };
    links.isQuestionGuideComplete = [this] { return questionGuideComplete; };
    links.isRiddlesGuideComplete = [this] { return riddlesGuideComplete; };
    links.leaderboardAddRating = [this](int total, int) { leaderboardRatings.push_back(total); };
    links.leaderboardAddLevelPassed = [this] { ++leaderboardLevelsPassed; };
    // Covers gems credited before the second binding further down.
    links.achievementAddGem = [this](int gems) { achievementGems += gems; };

    user = std::make_unique<Lorvane::Storage::StorageDatas::UserDataContainer>();
    application = std::make_unique<Lorvane::Storage::StorageDatas::ApplicationDataContainer>();
    // The records and the registry are installed as plain pointers and stay owned by the fixture,
    // so Teardown has to take them out before it destroys them.
    Lorvane::Game::UserRecords::Install(user.get(), application.get());
    registry = std::make_unique<Lorvane::SystemManager>();
    registry->gameSystemManager = std::make_shared<Lorvane::Game::GameSystemManager>();
    registry->playerManager = std::make_shared<Lorvane::Player::PlayerManager>();
    registry->strategyManager = std::make_shared<Lorvane::Strategy::StrategyManager>();
    // Installed before the first Initialize call, so that a manager can find the others while it
    // starts.
    Lorvane::SystemManager::Install(registry.get());
    // Hands out a pointer into the levels vectors. Adding levels to the same list may move its
    // elements, so load the content before starting a game.
    Game().SetLevelSource([this](Language l, GameMode m, int index, const Lorvane::Core::Level*& level) {
      level = nullptr;
      auto it = levels.find({l, m});
      // Refuses an unknown language or mode and an index outside the list; level is then null.
      if (it == levels.end() || index < 0 || index >= static_cast<int>(it->second.size())) return false;
      level = &it->second[static_cast<std::size_t>(index)];
      return true;
    });
    Player().Initialize();
    Strategy().Initialize();
    Strategy().InitializeContrast();
    // Again after the features: the achievements bind this link when they start.
    links.achievementAddGem = [this](int gems) { achievementGems += gems; };
    registry->gameSystemManager->Initialize();
  }

  // The counterpart of Build, not to be confused with the test framework's TearDown, which calls
  // it. It undoes Build in reverse: the managers go before the records they work on.
  void Teardown() {
    Lorvane::SystemManager::Install(nullptr);
    registry.reset();
    Lorvane::Game::UserRecords::Install(nullptr, nullptr);
    user.reset();
    application.reset();
    Lorvane::Game::GameplayLinks::Reset();
  }

  void Save() {
    application->SaveData();
    user->SaveData();
  }

  // A new run on what was stored; records not saved are lost, as in a kill.
  void Restart(bool save = true) {
    // Saves while the scene still holds its objects, so what is stored is the state in mid-play,
    // for example with gems in flight.
    if (save) Save();
    Engine::Scene::Current().Clear();
    Engine::TweenManager::KillAll();
    Teardown();
    Build();
  }

  // These accessors reach into objects that Restart destroys, so a reference taken before a
  // restart must be fetched again after it.
  Lorvane::Player::PlayerManager& Player() { return *registry->playerManager; }
  Lorvane::Strategy::StrategyManager& Strategy() { return *registry->strategyManager; }
  Lorvane::Game::GameManager& Game() { return registry->gameSystemManager->Game(); }
  Lorvane::Strategy::WinningStreak::WinningStreakManager& Streak() { return Strategy().WinningStreak(); }
  Lorvane::Strategy::Rating::RatingManager& Rating() { return Strategy().Rating(); }
  Lorvane::Storage::StorageDatas::UserDataContainer& User() { return *user; }

  // ---- content ----
  // Normal levels of three questions; the answer of question q of level i is "A<i>.<q>".
  void AddNormalLevels(Language l, int count) {
    // Appends to the list and leaves levelCounts alone; a test that loads another number of levels
    // has to set the count itself.
    auto& list = levels[{l, GameMode::Normal}];
    for (int i = 0; i < count; ++i) {
      Lorvane::Core::Level level;
      for (int q = 0; q < 3; ++q) {
        auto question = std::make_shared<Lorvane::Core::CommonQuestion>();
        const std::string id = std::to_string(i) + "." + std::to_string(q);
        question->SetText("Q" + id);
        // The answer is always option 0 and W1 to W3 follow, so a test can tell a shuffled copy
        // from the stored order.
        question->Options().push_back(std::make_shared<Lorvane::Core::Option>(true, std::vector<std::string>{"A" + id}));
        for (int w = 1; w <= 3; ++w)
          question->Options().push_back(
              std::make_shared<Lorvane::Core::Option>(false, std::vector<std::string>{"W" + std::to_string(w)}));
        level.Questions().push_back(question);
      }
      list.push_back(std::move(level));
    }
  }
  void AddRiddlesLevels(int count) {
    auto& list = levels[{Language::English, GameMode::Riddles}];
    for (int i = 0; i < count; ++i) {
      auto riddle = std::make_shared<Lorvane::Core::Riddles::RiddlesQuestion>();
      riddle->SetText("Riddle " + std::to_string(i));
      riddle->SetAnswer("CAT");
      // The key begins with the answer's letters in order, followed by six others, so any
      // reordering shows.
      riddle->SetKey("CATBDEFGH");
      Lorvane::Core::Level level;
      level.Questions().push_back(riddle);
      list.push_back(std::move(level));
    }
  }

  // Errors and messages logged so far.
  static bool Logged(const std::string& text) {
    for (const auto& m : GameFramework::LogManager::Messages())
      if (m.text.find(text) != std::string::npos) return true;
    return false;
  }

  Language language = Language::English;
  bool questionGuideComplete = true;
  bool riddlesGuideComplete = true;
  // Kept apart from levels: this is what the player is told, levels is what the game can load.
  std::map<std::pair<Language, GameMode>, int> levelCounts;
  std::map<std::pair<Language, GameMode>, std::vector<Lorvane::Core::Level>> levels;
  std::vector<ViewChange> views;
  std::vector<int> leaderboardRatings;
  int leaderboardLevelsPassed = 0;
  int achievementGems = 0;

 private:
  // Declared before the other owners, so it is destroyed after them even if TearDown did not
  // release it.
  std::unique_ptr<GameFramework::Storage::StorageSystem> storageSystem;
  std::unique_ptr<Lorvane::Storage::StorageDatas::UserDataContainer> user;
  std::unique_ptr<Lorvane::Storage::StorageDatas::ApplicationDataContainer> application;
  std::unique_ptr<Lorvane::SystemManager> registry;
};
