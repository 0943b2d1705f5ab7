/*
 * Drives LevelCollectionManager through loading, failure, retry and lookup without a running game.
 * A fake loader hands out enciphered files from a map and records the requests, while the fixture
 * steps time and scene by hand until a load reports back. Loading needs an ApplicationController
 * in the scene, which SetUp provides. The tests keep two signals apart: the announcement that a
 * language has finished, and IsLoadCompleted, which needs at least one stored mode. The lookup
 * tests at the end need no frames.
 */
#include <gtest/gtest.h>

#include <thread>

#include "content/configure/configure_manager.h"
#include "content/game/level_collection_manager.h"
#include "content_test_support.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "frame/application_controller.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"

using namespace Lorvane;
using namespace Lorvane::Game;
using GameFramework::Localization::Language;

namespace {

std::string NormalText(int levels) {
  std::string text = "Level,Tip,Question,Answer,Wrong1,Wrong2,Wrong3\n";
  for (int l = 1; l <= levels; ++l)
    for (int q = 0; q < 3; ++q)
      text += std::to_string(l) + ",False,Q" + std::to_string(l) + "-" + std::to_string(q) + ",a,b,c,d\n";
  return text;
}

std::string RiddlesText(int levels) {
  std::string text = "Level,Text,Answer,Key\n";
  for (int l = 1; l <= levels; ++l) text += std::to_string(l) + ",Riddle " + std::to_string(l) + "?,EGG,GGEX\n";
  return text;
}

// Scene, controller instance, clock and installed system registry are global, so they are reset
// before and after each test to keep one test's state out of the next.
class LevelCollectionManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    Engine::Scene::Current().CreateRoot("App").AddComponent<GameFramework::ApplicationController>();
    // Cleared last, so that messages logged while the scene is being set up cannot satisfy a later
    // Logged check.
    GameFramework::LogManager::Clear();
  }
  void TearDown() override {
    Reset();
    SystemManager::Install(nullptr);
  }
  static void Reset() {
    Engine::Scene::Current().Clear();
    GameFramework::ApplicationController::ResetInstance();
    Engine::Time::Reset();
  }

  // Time moves on before the scene updates, so components see the new frame's time during their
  // update.
  static void Frame() {
    Engine::Time::Advance(1.0f / 60.0f);
    Engine::Scene::Current().Update();
  }
  // Steps frames until `done` holds; parsing runs on real worker threads, so
  // this yields between frames instead of counting on a fixed number.
  template <class F>
  static bool FramesUntil(F done, int maxFrames = 20000) {
    // The condition is tested before a frame is stepped, so a state that already holds costs no
    // frames. The limit turns a load that never finishes into a failed test instead of a hang.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      Frame();
      std::this_thread::yield();
    }
    // Asked once more, because the condition may have come true in the last frame allowed.
    return done();
  }

  // A loader serving packed files from `files`; a mode without an entry is missing.
  LevelCollectionManager::LevelLoader Loader(std::map<GameMode, std::vector<std::uint8_t>> files) {
    // The map is copied into the loader, so temporaries passed by a test stay usable, but requests
    // is reached through this, so the loader must not outlive the fixture.
    return [this, files](Language language, GameMode mode) {
      requests.emplace_back(language, mode);
      // Stays null for a mode without an entry, and the request is still created and recorded.
      // That is how a missing file looks to the manager.
      std::shared_ptr<Engine::TextAsset> asset;
      if (auto it = files.find(mode); it != files.end()) {
        asset = std::make_shared<Engine::TextAsset>();
        asset->bytes = it->second;
      }
      return std::make_shared<LevelCollectionManager::LevelRequest>(asset);
    };
  }

  static bool Logged(const std::string& text) {
    for (const auto& m : GameFramework::LogManager::Messages())
      if (m.text.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::pair<Language, GameMode>> requests;
};

TEST_F(LevelCollectionManagerTest, LoadsEachModeThenAnnouncesTheLanguage) {
  LevelCollectionManager manager(Loader({{GameMode::Normal, ContentTest::Encipher(NormalText(6))},
                                         {GameMode::Riddles, ContentTest::Encipher(RiddlesText(4))}}));
  std::vector<Language> loaded;
  int actions = 0;
  manager.OnLanguageLoaded().Add([&](Language l) { loaded.push_back(l); });
  manager.StartLoadLevelCollection(Language::English, {Language::Thai}, [&] { ++actions; });
  // The mark is set by the call itself, before a frame has run, which is what lets a second call
  // see that a load is under way.
  EXPECT_TRUE(manager.IsLoadRunning(Language::English));

  // Normal is stored first; Riddles still has a frame's load and a parse to go.
  ASSERT_TRUE(FramesUntil([&] { return manager.IsLoadCompleted(Language::English); }));
  // One stored mode already makes the language count as completed, but the announcement waits
  // until the remaining modes are through.
  EXPECT_TRUE(loaded.empty());
  ASSERT_TRUE(FramesUntil([&] { return !loaded.empty(); }));

  EXPECT_EQ(loaded, (std::vector<Language>{Language::English}));
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(manager.IsLoadRunning(Language::English));
  EXPECT_EQ(requests, (std::vector<std::pair<Language, GameMode>>{{Language::English, GameMode::Normal},
                                                                  {Language::English, GameMode::Riddles}}));
  // Six levels make one full chapter of four and one of two, and the short chapter counts as full:
  // 2 x 4 = 8. The four riddles fill one chapter exactly.
  EXPECT_EQ(manager.GetLevelCount(Language::English, GameMode::Normal), 8);
  EXPECT_EQ(manager.GetLevelCount(Language::English, GameMode::Riddles), 4);
  EXPECT_FALSE(manager.IsLoadCompleted(Language::Thai)) << "only the preferred language loads";
}

TEST_F(LevelCollectionManagerTest, DamagedModeIsSkippedAndTheLanguageStillFinishes) {
  auto damaged = ContentTest::Encipher(NormalText(4));
  // Three bytes less no longer makes whole cipher blocks, so deciphering fails before there is
  // text to parse.
  damaged.resize(damaged.size() - 3);
  LevelCollectionManager manager(
      Loader({{GameMode::Normal, damaged}, {GameMode::Riddles, ContentTest::Encipher(RiddlesText(4))}}));
  int loaded = 0, actions = 0;
  manager.OnLanguageLoaded().Add([&](Language) { ++loaded; });
  manager.LoadLanguageData(Language::English, [&] { ++actions; });
  ASSERT_TRUE(FramesUntil([&] { return loaded > 0; }));

  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(Logged("English Normal levels could not be read: the data is damaged"));
  std::shared_ptr<const Core::Collection> collection;
  // The overload without a mode finds nothing although Riddles was stored, so it does not fall
  // back to another mode.
  EXPECT_FALSE(manager.TryGetLevelCollection(Language::English, collection));
  EXPECT_EQ(collection, nullptr);
  EXPECT_TRUE(manager.TryGetLevelCollection(Language::English, GameMode::Riddles, collection));
  // Riddles alone is enough for the language to count as completed.
  EXPECT_TRUE(manager.IsLoadCompleted(Language::English));
}

TEST_F(LevelCollectionManagerTest, BadRowIsSkippedLikeADamagedFile) {
  LevelCollectionManager manager(Loader({{GameMode::Normal, ContentTest::Encipher(NormalText(1) + "2,Maybe,Q,a,b,c,d\n")}}));
  int loaded = 0;
  manager.OnLanguageLoaded().Add([&](Language) { ++loaded; });
  manager.LoadLanguageData(Language::Spanish);
  ASSERT_TRUE(FramesUntil([&] { return loaded > 0; }));
  EXPECT_TRUE(Logged("Spanish Normal levels could not be read: line 5: tip \"Maybe\""));
  EXPECT_FALSE(manager.IsLoadCompleted(Language::Spanish));
}

TEST_F(LevelCollectionManagerTest, SecondStartWhileLoadingDoesNothing) {
  LevelCollectionManager manager(Loader({{GameMode::Normal, ContentTest::Encipher(NormalText(4))}}));
  int first = 0, second = 0, loaded = 0;
  manager.OnLanguageLoaded().Add([&](Language) { ++loaded; });
  manager.LoadLanguageData(Language::French, [&] { ++first; });
  // The action of a refused call is dropped, not queued: second stays 0 even after the load has
  // finished.
  manager.LoadLanguageData(Language::French, [&] { ++second; });
  ASSERT_TRUE(FramesUntil([&] { return loaded > 0; }));
  manager.LoadLanguageData(Language::French, [&] { ++second; });
  // Gives a load started by mistake a few frames to show up in the counters before they are
  // checked.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(requests.size(), 1u);
}

TEST_F(LevelCollectionManagerTest, LanguageWithoutFilesFinishesOnceAndStaysUnloaded) {
  LevelCollectionManager manager(Loader({}));
  int loaded = 0, actions = 0;
  manager.OnLanguageLoaded().Add([&](Language) { ++loaded; });
  manager.LoadLanguageData(Language::Thai, [&] { ++actions; });
  ASSERT_TRUE(FramesUntil([&] { return loaded > 0; }));
  // Finishing without files still counts as an attempt made, so this call neither asks again nor
  // runs its action.
  manager.LoadLanguageData(Language::Thai, [&] { ++actions; });
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(manager.IsLoadCompleted(Language::Thai));

  EXPECT_EQ(manager.GetLevelCount(Language::Thai, GameMode::Normal), 0);
  EXPECT_TRUE(Logged("Thai levels missing."));
}

TEST_F(LevelCollectionManagerTest, WithoutAnApplicationControllerTheLoadCanBeRetried) {
  // Removes the controller that SetUp added. A start without it must leave no running mark behind,
  // or the second call below would be turned away.
  Reset();
  LevelCollectionManager manager(Loader({{GameMode::Normal, ContentTest::Encipher(NormalText(4))}}));
  manager.LoadLanguageData(Language::German);
  EXPECT_FALSE(manager.IsLoadRunning(Language::German));
  Engine::Scene::Current().CreateRoot("App").AddComponent<GameFramework::ApplicationController>();
  int loaded = 0;
  manager.OnLanguageLoaded().Add([&](Language) { ++loaded; });
  manager.LoadLanguageData(Language::German);
  ASSERT_TRUE(FramesUntil([&] { return loaded > 0; }));
  EXPECT_TRUE(manager.IsLoadCompleted(Language::German));
}

TEST_F(LevelCollectionManagerTest, ReadsThePackedFilesThroughTheStorageSystem) {
  ContentTest::TempDir dir;
  // The fixture assets are packed by the real tool, so its output paths and format are checked
  // against the loader as well.
  ASSERT_EQ(ContentTest::Run(std::string(LORVANE_CONTENT_TOOL) + " pack '" + ContentTest::Fixtures() + "/assets' '" +
                             dir.path().string() + "'")
                .status,
            0);
  const auto previousRoot = Engine::Resources::Root();
  Engine::Resources::SetRoot(dir.path());
  LevelCollectionManager manager;
  int loaded = 0;
  manager.OnLanguageLoaded().Add([&](Language) { ++loaded; });
  manager.LoadLanguageData(Language::English);
  const bool finished = FramesUntil([&] { return loaded > 0; });
  // Restored before the assertions, because a failing ASSERT leaves the test at once and later
  // tests would then read from the temporary folder.
  Engine::Resources::SetRoot(previousRoot);
  ASSERT_TRUE(finished);
  EXPECT_EQ(manager.GetLevelCount(Language::English, GameMode::Normal), 4);
  EXPECT_EQ(manager.GetLevelCount(Language::English, GameMode::Riddles), 4);
  const Core::Level* level = nullptr;
  // Level indexes start at 0, so 1 is the second level.
  ASSERT_TRUE(manager.TryGetLevel(Language::English, GameMode::Normal, 1, level));
  EXPECT_EQ(level->Questions().size(), 3u);
}

TEST(LevelCollectionLookupTest, LevelIndexesMapToChaptersAndPositions) {
  Core::Collection c;
  for (int chapter = 0; chapter < 2; ++chapter) {
    c.Chapters().emplace_back();
    for (int level = 0; level < (chapter == 0 ? 4 : 2); ++level) {
      c.Chapters().back().Levels().emplace_back();
      // Gives each level its own question count, 1 to 4 in the first chapter and 11 and 12 in the
      // second, so a wrongly picked level can be told apart.
      c.Chapters().back().Levels().back().Questions().resize(static_cast<std::size_t>(chapter * 10 + level + 1));
    }
  }
  // A short last chapter counts as full.
  EXPECT_EQ(LevelCollectionManager::GetLevelCount(c), 8);
  const Core::Level* level = nullptr;
  // Index 5 splits into chapter 5 / 4 = 1 and position 5 % 4 = 1.
  ASSERT_TRUE(LevelCollectionManager::TryGetLevel(c, 5, level));
  EXPECT_EQ(level, &c.Chapters()[1].Levels()[1]);
  ASSERT_TRUE(LevelCollectionManager::TryGetLevel(c, 0, level));
  EXPECT_EQ(level, &c.Chapters()[0].Levels()[0]);
  // Indexes 6 and 7 lie below the count of 8 but point past the short chapter, so a caller looping
  // up to GetLevelCount must expect failed lookups.
  for (int index : {-1, 6, 7, 8}) {
    // Set to a real level first, so the null check proves that a failed lookup clears the result.
    level = &c.Chapters()[0].Levels()[0];
    EXPECT_FALSE(LevelCollectionManager::TryGetLevel(c, index, level)) << index;
    EXPECT_EQ(level, nullptr) << index;
  }
}

TEST(LevelCollectionLookupTest, ModesAndBibleAndLoadLanguages) {
  LevelCollectionManager manager;
  EXPECT_EQ(manager.GetGameModes(Language::English), (std::set<GameMode>{GameMode::Normal, GameMode::Riddles}));
  EXPECT_EQ(manager.GetGameModes(Language::Arabic), (std::set<GameMode>{GameMode::Normal}));
  std::shared_ptr<const Core::Collection> collection = std::make_shared<Core::Collection>();
  EXPECT_FALSE(manager.TryGetBibleCollection(collection));
  EXPECT_EQ(collection, nullptr);
  const Core::Level* level = nullptr;
  EXPECT_FALSE(manager.TryGetLevel(Language::English, GameMode::Normal, 0, level));

  // No system registry is installed at this point, so there is no configuration to take languages
  // from.
  EXPECT_TRUE(manager.GetLoadLanguages().empty());
  SystemManager registry;
  registry.configureManager = std::make_shared<Configure::ConfigureManager>(
      std::make_shared<const Configure::GameConfigure>(Configure::ConfigureManager::FromJson(ContentTest::ReadFile(
          ContentTest::Fixtures() + "/assets/Lorvane/Configs/Config.json"))));
  // The registry is a local variable and is installed by address, so it has to be uninstalled
  // before the test returns.
  SystemManager::Install(&registry);
  EXPECT_EQ(manager.GetLoadLanguages(), (std::vector<Language>{Language::English}));
  SystemManager::Install(nullptr);
}

}  // namespace
