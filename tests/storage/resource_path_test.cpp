/*
 * Checks how resource paths are put together as lists of segments and joined with slashes, and how
 * the storage loaders turn those paths into templates, texts and level requests. The path tests
 * compare strings and touch no disk, while the loading tests write small files below a temporary
 * assets folder and point the resource root at it. Both groups share one piece of static state,
 * the contrast resolver, which can redirect a path to another top folder. A test that installs a
 * resolver has to see it removed again, or later tests would get redirected paths.
 */
#include "storage/resource_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources.h"
#include "engine/template.h"
#include "storage/storage_system.h"
#include "storage_fixture.h"

using GameFramework::Localization::Language;
using GameFramework::Storage::Path;
using Lorvane::GameMode;
using Lorvane::Storage::ResourcePath;
using Lorvane::UI::View::ViewType;

TEST(ResourcePath, JoinedPaths) {
  struct Case {
    GameFramework::Storage::PathArray paths;
    const char* joined;
  };
  // No resolver is installed here, so the contrast forms fall back to the plain ones: the level
  // path is the same with the flag true or false. A view suffix is added after a dash, as in
  // Win-DailyChallenge, and an empty suffix adds no dash.
  const Case cases[] = {
      {ResourcePath::ConfigPath(), "Lorvane/Configs/Config"},
      {ResourcePath::GetLevelPath(Language::English, GameMode::Bible, false), "Lorvane/Levels/English/Bible/Level"},
      {ResourcePath::GetLevelPath(Language::English, GameMode::Bible, true), "Lorvane/Levels/English/Bible/Level"},
      {ResourcePath::GetLocalizationTextPath(Language::Arabic), "Lorvane/Localizations/Texts/Arabic"},
      {ResourcePath::GetLocalizationSpritePath(Language::Thai), "Lorvane/Localizations/Sprites/Thai"},
      {ResourcePath::GetBackgroundPath(Lorvane::UI::BackgroundType::Game), "Lorvane/Templates/Background/Game"},
      {ResourcePath::GetViewPath(ViewType::Home, ""), "Lorvane/Templates/View/Home"},
      {ResourcePath::GetViewPath(ViewType::Win, "DailyChallenge"), "Lorvane/Templates/View/Win-DailyChallenge"},
      {ResourcePath::GetContrastViewPath(ViewType::Win, "Riddles"), "Lorvane/Templates/View/Win-Riddles"},
      {ResourcePath::GetGameAreaPath(Lorvane::UI::GameAreaType::Riddles), "Lorvane/GameAreas/Riddles"},
      {ResourcePath::GetDailyChallengeLevelPath(Language::Thai), "Lorvane/DailyChallengLevels/Thai/Level"},
      {ResourcePath::GetValidCharactersPath(), "Lorvane/Profile/ValidCharacters"},
      {ResourcePath::GetIdLibPath(Language::Icelandic), "Lorvane/Profile/IdLib/Icelandic"},
  };
  for (const auto& c : cases) EXPECT_EQ(Path::GetResourcePath(c.paths), c.joined);
  EXPECT_EQ(ResourcePath::GetViewName(ViewType::Home, {}), "Home");
}

TEST(ResourcePath, TheABFormsAskTheInstalledResolver) {
  struct Seen {
    Language language;
    bool isLevel;
    std::string base, contrast;
    GameFramework::Storage::PathArray relative;
  };
  std::vector<Seen> seen;
  // The resolver records its arguments so that they can be checked after both calls. It captures
  // the local vector by reference.
  ResourcePath::SetContrastResolver([&](Language l, bool isLevel, const std::string& base, const std::string& contrast,
                                        const GameFramework::Storage::PathArray& relative) {
    seen.push_back({l, isLevel, base, contrast, relative});
    auto out = relative;
    // The relative path comes without a top folder, so the resolver has to supply one. Levels,
    // French, Normal, Level becomes LorvaneContrast, Levels, French, Normal, Level.
    out.insert(out.begin(), contrast);
    return out;
  });
  EXPECT_EQ(Path::GetResourcePath(ResourcePath::GetLevelPath(Language::French, GameMode::Normal, true)),
            "LorvaneContrast/Levels/French/Normal/Level");
  EXPECT_EQ(Path::GetResourcePath(ResourcePath::GetContrastViewPath(ViewType::Home, "")),
            "LorvaneContrast/Templates/View/Home");
  // The resolver outlives this function unless removed, and it refers to a local vector. Removing
  // it ahead of the ASSERT also covers the early return that a failed ASSERT makes.
  ResourcePath::SetContrastResolver(nullptr);
  // Stops here on a wrong count, because the checks below index both entries.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].isLevel);
  EXPECT_EQ(seen[0].language, Language::French);
  EXPECT_EQ(seen[0].base, "Lorvane");
  EXPECT_EQ(seen[0].relative, (GameFramework::Storage::PathArray{"Levels", "French", "Normal", "Level"}));
  EXPECT_FALSE(seen[1].isLevel);
  // GetContrastViewPath takes no language, yet the resolver signature has one; for a view it
  // receives English.
  EXPECT_EQ(seen[1].language, Language::English);
  EXPECT_EQ(seen[1].relative, (GameFramework::Storage::PathArray{"Templates", "View", "Home"}));
}

// Gives each test an empty resource root inside its own data folder and puts the shared state back
// afterwards.
class ResourceLoadTest : public StorageTest {
 protected:
  void SetUp() override {
    // The base must run first, since it sets the folder that the new root is built from.
    StorageTest::SetUp();
    savedRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot(dir / "assets");
  }
  void TearDown() override {
    Engine::Resources::SetRoot(savedRoot);
    ResourcePath::SetContrastResolver(nullptr);
    StorageTest::TearDown();
  }
  // Writes one resource file below the temporary root. The parent folders are created first
  // because an output stream does not create them.
  void Put(const std::string& path, const std::string& text) {
    const auto file = dir / "assets" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::filesystem::path savedRoot;
};

TEST_F(ResourceLoadTest, ViewsTryTheABFormFirstThenThePlainOne) {
  using Lorvane::Storage::StorageSystem;
  Put("Lorvane/Templates/View/Home.json", R"({"name":"Plain"})");
  Put("LorvaneContrast/Templates/View/Home.json", R"({"name":"Contrast"})");
  std::shared_ptr<Engine::Template> prefab;
  // The contrast file already exists at this point, but without a resolver the plain file is the
  // one loaded.
  ASSERT_TRUE(StorageSystem::TryLoadView(ViewType::Home, "", prefab));
  EXPECT_EQ(prefab->name(), "Lorvane/Templates/View/Home");

  ResourcePath::SetContrastResolver([](Language, bool, const std::string&, const std::string& contrast,
                                       const GameFramework::Storage::PathArray& relative) {
    auto out = relative;
    out.insert(out.begin(), contrast);
    return out;
  });
  ASSERT_TRUE(StorageSystem::TryLoadView(ViewType::Home, "", prefab));
  EXPECT_EQ(prefab->name(), "LorvaneContrast/Templates/View/Home");
  Put("Lorvane/Templates/View/Win-Riddles.json", R"({"name":"Win"})");
  ASSERT_TRUE(StorageSystem::TryLoadView(ViewType::Win, "Riddles", prefab));  // no A/B copy: the plain one
  EXPECT_EQ(prefab->name(), "Lorvane/Templates/View/Win-Riddles");
  // The pointer still holds the Win template from the load above, so the null check shows that a
  // failed load clears it.
  EXPECT_FALSE(StorageSystem::TryLoadView(ViewType::Shop, "", prefab));
  EXPECT_EQ(prefab, nullptr);
}

TEST_F(ResourceLoadTest, TextLoadersReportMissingResources) {
  using Lorvane::Storage::StorageSystem;
  Put("Lorvane/Profile/ValidCharacters.txt", "abc");
  std::string text = "stale";
  EXPECT_TRUE(StorageSystem::TryLoadValidCharacters(text));
  EXPECT_EQ(text, "abc");
  // The text still holds "abc" here; a failed load empties it instead of leaving the earlier
  // result.
  EXPECT_FALSE(StorageSystem::TryLoadIdLib(Language::Danish, text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(StorageSystem::LoadGameConfigureText().has_value());
  // Resource paths carry no extension, so the same lookup finds .json, .txt and .bytes files.
  Put("Lorvane/Configs/Config.bytes", "cipher");
  EXPECT_EQ(StorageSystem::LoadGameConfigureText().value_or(""), "cipher");
  // A missing level still yields a request object. The absence shows in its null asset, so callers
  // have to check both.
  auto request = StorageSystem::LoadLevel(Language::English, GameMode::Normal);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->asset, nullptr);
}
