#pragma once
// A fresh scene with every registry the letter board and the result screens
// build from, the packed-free asset sources, and a registry holding a game
// manager that plays levels handed to it by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/core/common_question.h"
#include "content/core/level.h"
#include "content/core/riddles/riddles_question.h"
#include "engine/builtin_components.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine_ui/ui_fixture.h"
#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gameplay_links.h"
#include "localization/localization_components.h"
#include "platform/settings.h"
#include "screens/result/result_screens.h"
#include "screens/riddles/riddles_links.h"
#include "services/ads/reward_video.h"
#include "ui/ui_components.h"
#include "ui/ui_links.h"

class StreakBaseTest : public UiTest {
 protected:
  using GameMode = Lorvane::GameMode;

  void SetUp() override {
    UiTest::SetUp();
    Engine::RegisterBuiltinComponents();
    Lorvane::UI::RegisterUIComponents();
    Lorvane::Localization::LocalizationComponents::Register();
    Lorvane::Screens::RegisterResultScreens();
    Engine::Resources::SetRoot(std::filesystem::path(LORVANE_SOURCE_DIR) / "assets");
    Engine::Random::Seed(11);
    Lorvane::UI::UILinks::Current() = {};
    Lorvane::Game::GameplayLinks::Reset();
    Lorvane::Screens::RiddlesLinks::Current() = {};
    Lorvane::Platform::Settings::Clear();
    registry.gameSystemManager = std::make_shared<Lorvane::Game::GameSystemManager>();
    registry.gameSystemManager->Initialize();
    Lorvane::SystemManager::Install(&registry);
    Game().SetLevelSource([this](auto, GameMode mode, int index, const Lorvane::Core::Level*& out) {
      auto it = levels.find({mode, index});
      out = it == levels.end() ? nullptr : &it->second;
      return out != nullptr;
    });
  }
  void TearDown() override {
    Engine::Scene::Current().Clear();
    Lorvane::SystemManager::Install(nullptr);
    Lorvane::Game::GameplayLinks::Reset();
    Lorvane::Screens::RiddlesLinks::Current() = {};
    Lorvane::UI::UILinks::Current() = {};
    Lorvane::Ads::RewardVideo::Install(nullptr);
    Lorvane::Platform::Settings::Clear();
    Engine::Resources::SetRoot("assets");
    UiTest::TearDown();
  }

  Lorvane::Game::GameManager& Game() { return registry.gameSystemManager->Game(); }

  void AddRiddle(int index, const std::string& text, const std::string& answer, const std::string& key) {
    auto q = std::make_shared<Lorvane::Core::Riddles::RiddlesQuestion>();
    q->SetText(text);
    q->SetAnswer(answer);
    q->SetKey(key);
    Lorvane::Core::Level level;
    level.Questions().push_back(q);
    levels[{GameMode::Riddles, index}] = level;
  }

  // Builds `path` under a full-canvas root; fails the test on a template error.
  static Engine::Node* Build(const std::string& path) {
    std::vector<Engine::TemplateError> errors;
    Engine::Node* node = Engine::Template::Instantiate(path, Root("Screen"), errors);
    EXPECT_NE(node, nullptr) << (errors.empty() ? path : errors[0].ToString());
    return node;
  }

  // Enough frames for every 0.25 s animation to end.
  static void Settle() { Frames(40); }

  Lorvane::SystemManager registry;
  std::map<std::pair<GameMode, int>, Lorvane::Core::Level> levels;
};
