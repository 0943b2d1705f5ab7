/*
 * Gives tests a common starting point: SetUp() wipes the state that outlives a test (scene,
 * tweens, application controller, time, log) and then builds a new language system over small
 * tables, and TearDown() wipes the scene and drops the system. Info(), KnownInfos() and Table()
 * build that system's input, and tests call them again to add a table or make a second system.
 * Frame() moves time and scene one step on. Logged() and LoggedCount() search the collected
 * messages, so a test clears the log first when older messages could match.
 */
#pragma once
// A scene, a clean log and a localization system with English, Arabic,
// German and Thai known (Spanish configured but not enabled), with small
// text tables, for every test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween_manager.h"
#include "frame/application_controller.h"
#include "frame/log_manager.h"
#include "localization/framework/localization_data.h"
#include "localization/localization_system.h"

namespace LocalizationTest {

using GameFramework::Localization::Language;
using GameFramework::Localization::LanguageInfo;

// A language without its own case gets the English names and code but keeps its own id l.
inline LanguageInfo Info(Language l, bool enable = true) {
  switch (l) {
    case Language::Arabic: return {enable, l, "Arabic", "العربية", "ar", true};
    case Language::German: return {enable, l, "German", "Deutsch", "de", false};
    case Language::Thai: return {enable, l, "Thai", "ไทย", "th", false};
    case Language::Spanish: return {enable, l, "Spanish", "Español", "es", false};
    default: return {enable, l, "English", "English", "en", false};
  }
}

inline std::vector<LanguageInfo> KnownInfos() {
  return {Info(Language::English), Info(Language::Arabic), Info(Language::German), Info(Language::Thai)};
}

inline GameFramework::Localization::LocalizationData Table(std::map<std::string, std::string> texts) {
  GameFramework::Localization::LocalizationData d;
  for (auto& [k, v] : texts) d.TextMap().emplace(k, v);
  return d;
}

inline bool Logged(const std::string& text) {
  for (const auto& e : GameFramework::LogManager::Messages())
    if (e.text.find(text) != std::string::npos) return true;
  return false;
}

inline int LoggedCount(const std::string& text) {
  int n = 0;
  for (const auto& e : GameFramework::LogManager::Messages()) n += e.text.find(text) != std::string::npos ? 1 : 0;
  return n;
}

class LocalizationTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    // Leftovers go first and the log is cleared after them, so the log holds only what the new
    // system and the test itself write.
    Reset();
    GameFramework::LogManager::Clear();
    system = std::make_unique<Lorvane::Localization::LocalizationSystem>(Language::English, KnownInfos());
    system->UpdateLocalizationData(Language::English, Table({{"Level {index}", "Level {0}"},
                                                             {"Unlocked after completing level {0}.",
                                                              "Unlocked after completing level {0}."},
                                                             {"Play", "Play"},
                                                             {"Level is loading, please wait...",
                                                              "Level is loading, please wait..."}}));
    system->UpdateLocalizationData(Language::Arabic, Table({{"Level {index}", "المستوى {0}"}, {"Play", "العب"}}));
    system->UpdateLocalizationData(Language::German,
                                   Table({{"Level {index}", "Größe {0}"}, {"Play", "Spielen"}}));
    // Thai has no "Level {index}", which gives tests a known language with a missing key.
    system->UpdateLocalizationData(Language::Thai, Table({{"Play", "เล่น"}}));
  }
  void TearDown() override {
    // The scene is emptied while the system still exists, so components that follow the language
    // go before it does.
    Reset();
    system.reset();
  }
  static void Reset() {
    Engine::Scene::Current().Clear();
    Engine::TweenManager::KillAll();
    GameFramework::ApplicationController::ResetInstance();
    Engine::Time::Reset();
  }
  static void Frame() {
    // Time moves before the scene updates, so the update already sees the new time.
    Engine::Time::Advance(1.0f / 60.0f);
    Engine::Scene::Current().Update();
  }

  std::unique_ptr<Lorvane::Localization::LocalizationSystem> system;
};

}  // namespace LocalizationTest
