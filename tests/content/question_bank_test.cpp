// The shipped English content, read the way the game reads it: the packed
// (enciphered) level files through the real loader, the daily-challenge list
// through the storage paths.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>

#include "content/core/common_question.h"
#include "content/core/riddles/riddles_question.h"
#include "content/game/level_collection_manager.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "frame/application_controller.h"
#include "storage/storage_system.h"

using namespace Lorvane;
using GameFramework::Localization::Language;

namespace {

// The whole bank is loaded once for the suite, since deciphering and parsing it for each test
// would be wasted work. The tests share the manager and only look things up in it, which keeps
// them independent of their order.
class QuestionBankTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Engine::Resources::SetRoot(LORVANE_ASSETS_DIR);
    Engine::Scene::Current().Clear();
    GameFramework::ApplicationController::ResetInstance();
    // The controller must be in the scene before LoadLanguageData is called, or the load does not
    // start.
    Engine::Scene::Current().CreateRoot("App").AddComponent<GameFramework::ApplicationController>();
    manager = new Game::LevelCollectionManager();
    bool loaded = false;
    manager->OnLanguageLoaded().Add([&](Language) { loaded = true; });
    manager->LoadLanguageData(Language::English);
    // Parsing runs on a worker; step frames (bounded) until it reports.
    for (int i = 0; i < 20000 && !loaded; ++i) {
      // About 333 seconds of game time are allowed at most, but the loop stops as soon as the load
      // reports.
      Engine::Time::Advance(1.0f / 60);
      Engine::Scene::Current().Update();
      if (!loaded) std::this_thread::yield();
    }
    ASSERT_TRUE(loaded);
  }
  static void TearDownTestSuite() {
    delete manager;
    manager = nullptr;
    Engine::Scene::Current().Clear();
    GameFramework::ApplicationController::ResetInstance();
  }
  static inline Game::LevelCollectionManager* manager = nullptr;
};

TEST_F(QuestionBankTest, NormalHas240LevelsOfThreeDistinctQuestions) {
  // A short last chapter is counted as full, so 240 alone does not prove that the levels exist.
  // The lookup of each index in the loop does.
  ASSERT_EQ(manager->GetLevelCount(Language::English, GameMode::Normal), 240);
  std::set<std::string> texts;
  int tips = 0, placeholders = 0;
  for (int i = 0; i < 240; ++i) {
    const Core::Level* level = nullptr;
    ASSERT_TRUE(manager->TryGetLevel(Language::English, GameMode::Normal, i, level)) << i;
    ASSERT_EQ(level->Questions().size(), 3u) << "level " << i + 1;
    for (const auto& q : level->Questions()) {
      auto common = std::dynamic_pointer_cast<const Core::CommonQuestion>(q);
      ASSERT_TRUE(common);
      // The insert reports false for a text seen before, so a repeat is named here, while the set
      // size below confirms 240 x 3 = 720.
      EXPECT_TRUE(texts.insert(common->Text()).second) << "repeated: " << common->Text();
      ASSERT_EQ(common->Options().size(), 4u);
      EXPECT_TRUE(common->Options()[0]->IsAnswer()) << common->Text();
      tips += common->Tip() ? 1 : 0;
      placeholders += common->Text().find("{0}") != std::string::npos ? 1 : 0;
    }
  }
  EXPECT_EQ(texts.size(), 720u);
  // Real content exercises the tip label and the fill-in form.
  EXPECT_GT(tips, 20);
  EXPECT_GT(placeholders, 20);
}

TEST_F(QuestionBankTest, RiddlesAreBuildableFromTheirBoards) {
  ASSERT_EQ(manager->GetLevelCount(Language::English, GameMode::Riddles), 112);
  std::set<std::string> answers;
  for (int i = 0; i < 112; ++i) {
    const Core::Level* level = nullptr;
    ASSERT_TRUE(manager->TryGetLevel(Language::English, GameMode::Riddles, i, level)) << i;
    ASSERT_EQ(level->Questions().size(), 1u);
    auto riddle = std::dynamic_pointer_cast<const Core::Riddles::RiddlesQuestion>(level->Questions()[0]);
    ASSERT_TRUE(riddle);
    const std::string& answer = riddle->Answer();
    EXPECT_GE(answer.size(), 3u);
    EXPECT_LE(answer.size(), 9u);
    EXPECT_TRUE(answers.insert(answer).second) << answer;
    // A copy, because letters are struck out below and the failure message still needs the full
    // key.
    std::string key = riddle->Key();
    for (char c : answer) {
      const auto at = key.find(c);
      ASSERT_NE(at, std::string::npos) << answer << " cannot be built from " << riddle->Key();
      // Each letter found is used up, so repeated letters need as many tiles. For EGG and GGEX, E
      // leaves GGX, the first G leaves GX and the second leaves X; a key with a single G would
      // fail.
      key.erase(at, 1);
    }
  }
}

TEST_F(QuestionBankTest, DailyChallengeListPointsIntoTheWholeBank) {
  std::string text;
  ASSERT_TRUE(Storage::StorageSystem::TryLoadDailyChallengeLevel(Language::English, text));
  const auto list = nlohmann::json::parse(text);
  ASSERT_TRUE(list.is_array());
  std::set<int> indices;
  for (const auto& v : list) indices.insert(v.get<int>());
  // The set drops repeats, so a smaller size than the list means an index was given twice.
  EXPECT_EQ(indices.size(), list.size()) << "repeated indices";
  EXPECT_GE(indices.size(), 500u);
  // The set is sorted, so its first and last elements are the smallest and largest index. Valid
  // ones run from 0 to 719 across the 720 questions.
  EXPECT_GE(*indices.begin(), 0);
  EXPECT_LT(*indices.rbegin(), 720);
  // Spread: every tenth of the bank contributes.
  for (int tenth = 0; tenth < 10; ++tenth) {
    // A tenth is 72 questions. For tenth 3 this finds the first index from 216 up, which must be
    // below 288.
    const auto lo = indices.lower_bound(tenth * 72);
    EXPECT_TRUE(lo != indices.end() && *lo < (tenth + 1) * 72) << "tenth " << tenth;
  }
}

}  // namespace
