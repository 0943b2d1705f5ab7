// The content check of the text tables against templates and code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>

#include "localization/table_lint.h"

using Lorvane::Localization::TableLint;
namespace fs = std::filesystem;

namespace {

class TableLintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // The random number keeps test runs that share a temp folder out of each other's files.
    root = fs::temp_directory_path() / ("lorvane-lint-" + std::to_string(rd()));
    // Both roots exist from the start, so a test that writes no code or no assets still hands the
    // lint real folders.
    fs::create_directories(root / "assets");
    fs::create_directories(root / "src");
  }
  void TearDown() override { fs::remove_all(root); }
  void Write(const std::string& relative, const std::string& text) {
    // Opening a file for writing does not create its folders, so they are made first.
    fs::create_directories((root / relative).parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // lint reads it.
    std::ofstream(root / relative) << text;
  }
  // The findings as "file: [E|W] message" lines, for readable failures.
  static std::vector<std::string> Lines(const std::vector<TableLint::Finding>& findings) {
    std::vector<std::string> out;
    for (const auto& f : findings) out.push_back(f.file + ": " + (f.error ? "E " : "W ") + f.message);
    return out;
  }
  fs::path root;
};

const char* kTexts = "Lorvane/Localizations/Texts/";

}  // namespace

TEST_F(TableLintTest, ReportsMissingAndUnusedKeysPerLanguage) {
  // Three keys come from this template: the two LocalizationText components, and "Home title"
  // through a field whose name ends in Key.
  Write("assets/Lorvane/Templates/View/Home.json", R"({"name": "Home", "controller": "HomeViewController",
    "fields": {"titleKey": "Home title"},
    "children": [{"name": "Play", "components": [{"type": "Text"}, {"type": "LocalizationText", "key": "Play"}]},
                 {"name": "Level", "components": [{"type": "LocalizationText", "key": "Level {index}"}]}]})");
  // Each statement shows one way a key can appear in code: a look-up, a toast, a literal in a
  // constant array and an assignment with escaped quotes. The comment must not count as a use.
  Write("src/screens/home.cpp", R"(
    // "Only in a comment" is not a use.
    if (links.TryGetText(language, "You", text)) {}
    toast.ShowToast("Network Error");
    static constexpr const char* kMonths[] = {"January"};
    view.playKey = "Daily \"quoted\"";
  )");
  // English has a text for the keys used above except "Network Error", and one spare key that only
  // the comment mentions.
  Write(std::string("assets/") + kTexts + "English.json", R"({"localization": {
    "Play": "Play",
    "Level {index}": "Level {0}",
    "You": "You",
    "January": "January",
    "Daily \"quoted\"": "Daily",
    "Only in a comment": "x",
    "Home title": "Home"
  }})");
  Write(std::string("assets/") + kTexts + "Thai.json", R"({"localization": {
    "Play": "เล่น",
    "Level {index}": "ด่าน",
    "Nobody uses this": "x"
  }})");
  Write(std::string("assets/") + kTexts + "Klingon.json", R"({"localization": {}})");
  // The text is a number here, which is an error of the table itself, whatever the key is used
  // for.
  Write(std::string("assets/") + kTexts + "Arabic.json", R"({"localization": {"Play": 3}})");

  TableLint lint(root / "assets", root / "src");
  const auto lines = Lines(lint.Run());
  const std::string en = std::string(kTexts) + "English.json", th = std::string(kTexts) + "Thai.json";
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  // The same gap weighs differently by language: a used key without text is an error in English
  // but only a warning in Thai.
  for (const auto& want : {
           en + ": E key \"Network Error\" is used but has no text",
           en + ": W key \"Only in a comment\" is not used",
           th + ": W key \"You\" is used but has no text",
           th + ": W key \"Home title\" is used but has no text",
           th + ": W key \"Nobody uses this\" is not used",
           th + ": W \"Level {index}\" has placeholders none, English has {0}",
           std::string(kTexts) + "Klingon.json: E no language is named \"Klingon\"",
           std::string(kTexts) + "Arabic.json: E the text of \"Play\" is not a string",
       })
    EXPECT_TRUE(has(want)) << want;
  // Used in templates, calls, assignments or kept as a literal: not reported.
  for (const auto& key : {"\"Play\"", "\"January\"", "\"Daily \\\"quoted\\\"\"", "\"Level {index}\" is"})
    for (const auto& l : lines)
      if (l.rfind(en, 0) == 0) {
        // Only findings on the English table are checked, because Thai lacks some of these keys
        // and is rightly reported for them.
        EXPECT_EQ(l.find(key), std::string::npos) << l;
      }
  // The three are "Network Error" in English, the unknown language Klingon and the number in
  // Arabic. The other expected findings are warnings.
  EXPECT_EQ(lint.Errors(), 3);
  // Findings carry the line of the key in its table.
  for (const auto& f : lint.Findings())
    if (f.message == "key \"Only in a comment\" is not used") {
      EXPECT_EQ(f.line, 7);
    }
}

TEST_F(TableLintTest, WithoutAnEnglishTableEverythingFails) {
  Write(std::string("assets/") + kTexts + "Thai.json", R"({"localization": {}})");
  TableLint lint(root / "assets", root / "src");
  lint.Run();
  // The missing English table is the only error, although the code and asset folders hold nothing
  // else to check.
  EXPECT_EQ(lint.Errors(), 1);
  EXPECT_EQ(lint.Findings().at(0).message, "the English text table is missing");
}

TEST_F(TableLintTest, CodeKeysAtTheirCallSites) {
  std::set<std::string> keys;
  // SetKey, Text and tryGetText name a key, the last one after a language argument, and so does a
  // constant whose name ends in Message. SetText and Log take plain text, even though SetText ends
  // in "Text".
  TableLint::CollectCodeKeys(R"(
    loc.SetKey("Level {index}");
    if (b.Text("Score", text)) {}
    links.tryGetText(Language::Arabic, "Player", t);
    constexpr const char* kTakenMessage = "This nickname is already taken.";
    SetText("not a key");
    Log("not a key either");
  )", keys);
  // The whole set is compared, so a key collected by mistake fails the test as well as a missed
  // one.
  EXPECT_EQ(keys, (std::set<std::string>{"Level {index}", "Score", "Player", "This nickname is already taken."}));
}

TEST(ShippedTablesTest, HaveNoErrors) {
  // Runs over the project's real tables and code. Warnings are let through, and each error is
  // added as its own failure, so one run lists them all.
  TableLint lint(fs::path(LORVANE_SOURCE_DIR) / "assets", fs::path(LORVANE_SOURCE_DIR) / "src");
  for (const auto& f : lint.Run())
    if (f.error) ADD_FAILURE() << f.ToString();
}
