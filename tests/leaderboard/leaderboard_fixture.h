/*
 * Gives each test the same starting state and clears the process-wide state again afterwards, so
 * settings, log messages and links do not pass from one test to the next. The links installed at
 * set-up read the fixture's fields when they are called, so a test can change the language or the
 * names at any point. Boards are built with values that follow from the rank, which lets tests
 * work out expected scores by hand, and time moves only when a test advances it.
 */
#pragma once
// Seeded random, a manual clock, a scene with the main-thread queue, and
// links that answer without the profile or localization layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween_manager.h"
#include "frame/const_value.h"
#include "frame/event_controller.h"
#include "frame/log_manager.h"
#include "leaderboard/fake_icon_downloader.h"
#include "leaderboard/leaderboard_links.h"
#include "leaderboard/score_info.h"
#include "platform/settings.h"

namespace lb = Lorvane::Leaderboard;

class LeaderboardTest : public ::testing::Test {
 protected:
  using Language = GameFramework::Localization::Language;

  void SetUp() override {
    // Has to come first: it resets the links, so running it after the assignments below would drop
    // them.
    Reset();
    Engine::Random::Seed(20240607);
    Engine::Clock::Set(Engine::DateTime::FromCivil(2024, 6, 5, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
    auto& links = lb::LeaderboardLinks::Current();
    links.profileId = [this] { return profileId; };
    links.currentLanguage = [this] { return language; };
    links.getFakeIdCollection = [this](lb::FakeIconType) { return names; };
  }
  void TearDown() override {
    Reset();
    Engine::Clock::UseSystemClock();
  }
  static void Reset() {
    Engine::Scene::Current().Clear();
    Engine::TweenManager::KillAll();
    Engine::Time::Reset();
    lb::LeaderboardLinks::Reset();
    Lorvane::Platform::Settings::Clear();
    GameFramework::LogManager::Clear();
  }

  // The component lives in the scene, so the reference must not be used after Reset has cleared
  // it.
  Lorvane::Event::EventController& MakeEventQueue() {
    auto& ec = Engine::Scene::Current().CreateRoot("Events").AddComponent<Lorvane::Event::EventController>();
    ec.Initialize();
    return ec;
  }
  static void Frame(float dt = 1.0f / 60.0f) {
    Engine::Time::Advance(dt);
    Engine::Scene::Current().Update();
  }

  // Matches part of a message and looks at everything logged since the last Reset, not only at the
  // latest step.
  static bool Logged(const std::string& text) {
    for (const auto& m : GameFramework::LogManager::Messages())
      if (m.text.find(text) != std::string::npos) return true;
    return false;
  }

  // A ranked board of `count` entries, values 2 apart from the top, with
  // the player at `playerRank`.
  static lb::ScoreInfoList MakeBoard(int playerRank, int count = 999) {
    lb::ScoreInfoList list;
    for (int r = 1; r <= count; ++r) {
      const bool local = r == playerRank;
      // With 999 entries rank 1 gets 2 * 999 = 1998 points, rank 500 gets 1000 and rank 999 gets
      // 2. A playerRank outside 1..count yields a board without the player.
      list.push_back(std::make_shared<lb::ScoreInfo>(
          local ? Lorvane::ConstValue::leaderboardLocalUserId : "C" + std::to_string(r), !local, true, r,
          2 * (count + 1 - r), std::make_shared<lb::FakeIconDownloader>(lb::FakeIconType::France, nullptr),
          lb::ScoreInfo::AvatarType::Type1, lb::ScoreInfo::AvatarFrameType::Type2));
    }
    return list;
  }

  std::string profileId = "Nova";
  Language language = Language::English;
  std::vector<std::string> names = {"Nova", "Emma", "Liam", "Olivia", "Noah", "Ava", "Oliver", "Sophia", "Lucas",
                                    "Mia", "Ethan", "Amelia", "Harper", "Elijah", "Chloe"};
};
