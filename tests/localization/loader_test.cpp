// Loading the text tables and image atlases of the known languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/sprite.h"
#include "engine/sprite_atlas.h"
#include "localization/framework/localization_data.h"
#include "localization/localization_loader.h"
#include "localization_fixture.h"

using namespace LocalizationTest;
using GameFramework::Localization::LocalizationData;
using Lorvane::Localization::LocalizationLoader;
namespace fs = std::filesystem;

namespace {

// Feeds the loader from maps of texts and atlases in memory, so each test decides which tables a
// language has. Load passes two callbacks that look in those maps and report a missing entry by
// returning false; the text callback also records the order in which languages are asked for.
// Atlases are real folders of small SVG files, written below a temporary directory that lives for
// one test. Image naming and text parsing are checked without the fixture, and the last test reads
// the project's own assets.
class LoaderTest : public LocalizationTestBase {
 protected:
  void SetUp() override {
    LocalizationTestBase::SetUp();
    std::random_device rd;
    // The random number keeps test processes running at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("lorvane-localization-" + std::to_string(rd()));
    fs::create_directories(dir);
    system = std::make_unique<Lorvane::Localization::LocalizationSystem>(Language::English, KnownInfos());
  }
  void TearDown() override {
    fs::remove_all(dir);
    LocalizationTestBase::TearDown();
  }
  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((dir / relative).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before an atlas is read from it.
    std::ofstream(dir / relative) << text;
  }
  // An atlas folder with one SVG per name.
  std::shared_ptr<Engine::SpriteAtlas> Atlas(const std::string& folder, const std::vector<std::string>& names) {
    std::string index = R"({"sprites": {)";
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string file = "s" + std::to_string(i) + ".svg";
      // The width is 10 plus the position in names, which lets a test tell by size which file a
      // sprite came from.
      Write(folder + "/" + file, R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(10 + i) +
                                     R"(" height="10"/>)");
      // One name, "logo", gives {"sprites": {"logo": {"file": "s0.svg"}}}. Names go in unescaped,
      // so they must not hold quotes or backslashes.
      index += (i ? ", " : "") + ("\"" + names[i] + "\": {\"file\": \"" + file + "\"}");
    }
    Write(folder + "/index.json", index + "}}");
    return Engine::SpriteAtlas::LoadFolder(dir / folder);
  }

  fs::path dir;
  std::map<Language, std::string> texts;
  std::map<Language, std::shared_ptr<Engine::SpriteAtlas>> atlases;
  std::vector<Language> asked;

  void Load() {
    LocalizationLoader::LoadAll(
        *system,
        [&](Language l, std::string& out) {
          // Recorded before the lookup, so languages without a text are listed too.
          asked.push_back(l);
          auto it = texts.find(l);
          if (it == texts.end()) return false;
          out = it->second;
          return true;
        },
        [&](Language l, std::shared_ptr<Engine::SpriteAtlas>& out) {
          // Looked up with find, since operator[] would add an empty entry for a missing language.
          auto it = atlases.find(l);
          out = it == atlases.end() ? nullptr : it->second;
          return out != nullptr;
        });
  }
};

}  // namespace

TEST(ImageNameTest, OnlyTheCopySuffixIsRemoved) {
  EXPECT_EQ(LocalizationLoader::ImageName("logo(Clone)"), "logo");
  EXPECT_EQ(LocalizationLoader::ImageName("logo"), "logo");
  EXPECT_EQ(LocalizationLoader::ImageName("flag"), "flag");  // shorter than the suffix: kept whole
  EXPECT_EQ(LocalizationLoader::ImageName("title_banner"), "title_banner");
}

TEST(LocalizationDataTest, TheTextTableForm) {
  LocalizationData d;
  std::string error;
  // A value that is not a string costs only its own entry: parsing still succeeds, and the error
  // names the key left out.
  ASSERT_TRUE(LocalizationData::TryParse(R"({"localization": {"Play": "Jouer", "Bad": 3}})", d, &error));
  EXPECT_EQ(d.TextMap().at("Play"), "Jouer");
  EXPECT_FALSE(d.TextMap().contains("Bad"));
  EXPECT_NE(error.find("\"Bad\""), std::string::npos);
  // Empty input, broken JSON, a wrong root, a missing table and a table of the wrong type all fail
  // as a whole, leaving the earlier result in d.
  for (const char* bad : {"", "not json", "[]", R"({"texts": {}})", R"({"localization": []})"}) {
    EXPECT_FALSE(LocalizationData::TryParse(bad, d, &error)) << bad;
    EXPECT_EQ(d.TextMap().at("Play"), "Jouer");  // untouched
  }
}

TEST_F(LoaderTest, EveryKnownLanguageWithBothTablesIsLoaded) {
  texts[Language::English] = R"({"localization": {"Play": "Play"}})";
  atlases[Language::English] = Atlas("en", {"logo(Clone)", "logo", "badge"});
  texts[Language::Arabic] = R"({"localization": {"Play": "العب"}})";  // no atlas: skipped
  atlases[Language::German] = Atlas("de", {"logo"});                  // no text: skipped
  texts[Language::Thai] = "{ broken";
  atlases[Language::Thai] = Atlas("th", {"logo"});
  // Cleared so that the message checked at the end can only come from this load.
  GameFramework::LogManager::Clear();
  Load();

  // A language with a table missing or broken does not stop the ones after it.
  EXPECT_EQ(asked, (std::vector<Language>{Language::English, Language::Arabic, Language::German, Language::Thai}));
  std::string text;
  EXPECT_TRUE(system->TryGetText(Language::English, "Play", text));
  std::shared_ptr<Engine::Sprite> logo, badge;
  ASSERT_TRUE(system->TryGetSprite(Language::English, "logo", logo));
  // Both names give "logo"; the atlas lists names in order, so "logo" comes
  // before its copy and is the one kept.
  EXPECT_EQ(logo->size().x, 11);
  EXPECT_TRUE(system->TryGetSprite(Language::English, "badge", badge));
  EXPECT_FALSE(system->HasLocalizationData(Language::Arabic));
  EXPECT_FALSE(system->HasLocalizationData(Language::German));
  EXPECT_FALSE(system->HasLocalizationData(Language::Thai));
  EXPECT_TRUE(Logged("Thai localization text unreadable"));
}

TEST_F(LoaderTest, TheShippedEnglishTablesLoad) {
  const fs::path root = Engine::Resources::Root();
  Engine::Resources::SetRoot(fs::path(LORVANE_SOURCE_DIR) / "assets");
  LocalizationLoader::LoadAll(*system);
  // The root is shared by the whole process, so it is put back as soon as loading ends.
  Engine::Resources::SetRoot(root);
  std::string text;
  EXPECT_TRUE(system->TryGetText(Language::English, "Level is loading, please wait...", text));
  EXPECT_TRUE(system->TryGetText(Language::English, "Level {index}", text));
  // The key has a named placeholder, but the stored text has a numbered one.
  EXPECT_EQ(text, "Level {0}");
}
