#pragma once
// Each test gets its own data folder with a real store in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "frame/log_manager.h"

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir = std::filesystem::temp_directory_path() /
          ("lorvane-storage-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Paths::SetDataDir(dir);
    Engine::Time::Reset();
    GameFramework::LogManager::Clear();
    ASSERT_TRUE(Engine::Prefs::Open(DbFile()).ok());
  }
  void TearDown() override {
    Engine::Prefs::Close();
    Engine::Scene::Current().Clear();
    Engine::Time::Reset();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path DbFile() const { return dir / "prefs.db"; }
  // Commits, closes and opens the store again, as a restart of the game does.
  void Reopen() {
    Engine::Prefs::Close();
    ASSERT_TRUE(Engine::Prefs::Open(DbFile()).ok());
  }
  static bool LogContains(const std::string& text) {
    for (const auto& e : GameFramework::LogManager::Messages())
      if (e.text.find(text) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dir;
};
