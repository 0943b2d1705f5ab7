/*
 * Checks reading the game configuration from JSON, writing it back, its packaged text form and
 * loading it through the resource root. Most tests parse one small document and compare whole
 * GameConfigure values, so the round-trip checks rest on that type's equality. Bad documents go
 * through both ways of reporting: TryFromJson fills a string, FromJson throws DataError. The
 * loading test redirects the process-wide resource root to a temporary folder and must put it
 * back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/configure/configure_manager.h"
#include "content/core/data_error.h"
#include "content_test_support.h"
#include "engine/resources.h"

using namespace Lorvane::Configure;
using namespace Lorvane::Configure::Configures;
using GameFramework::Localization::Language;

namespace {

// Two languages that differ in their enabled and right-to-left flags, so a swapped or ignored flag
// shows. The daily reward sits in the third top-level member and is read through Strategy().
const char* kSmall = R"({
  "localization": {
    "default language": "English",
    "language list": [
      {
        "language info": {"enable": true, "language": "English", "english name": "English",
                          "display name": "English", "two letter ISO language name": "en", "is right to left": false},
        "language level config": {"modes": [{"mode": "Normal", "count": 8}, {"mode": "Riddles", "count": 4}]}
      },
      {
        "language info": {"enable": false, "language": "Arabic", "english name": "Arabic",
                          "display name": "العربية", "two letter ISO language name": "ar", "is right to left": true},
        "language level config": {"modes": [{"mode": "Normal", "count": 0}]}
      }
    ]
  },
  "purchase": {"product list": [{"type": "Gem480", "gem count": 480, "item count": 0},
                                {"type": "GemItem4", "gem count": 600, "item count": 4}]},
  "": {"daily reward": {"reset day": 7, "daily reward list": [{"type": "Day1", "day": 1, "gem count": 30}]}}
})";

// Enum values are stored by name in the JSON, so this also covers turning names such as "Riddles"
// and "Gem480" into enumerators.
TEST(ConfigureManagerTest, ReadsMembersAndEnumNames) {
  const auto c = ConfigureManager::FromJson(kSmall);
  EXPECT_EQ(c.Localization().DefaultLanguage(), Language::English);
  ASSERT_EQ(c.Localization().LanguageConfigures().size(), 2u);
  const auto& arabic = c.Localization().LanguageConfigures()[1].LanguageInfo();
  EXPECT_EQ(arabic.Language(), Language::Arabic);
  EXPECT_FALSE(arabic.Enable());
  EXPECT_TRUE(arabic.IsRightToLeft());
  EXPECT_EQ(arabic.DisplayName(), "العربية");
  EXPECT_EQ(arabic.TwoLetterISOLanguageName(), "ar");
  // The second mode is the one checked below, which shows that list order is kept.
  const auto& modes = c.Localization().LanguageConfigures()[0].LanguageLevelConfig().Modes();
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[1].Mode(), Lorvane::GameMode::Riddles);
  EXPECT_EQ(modes[1].Count(), 4);
  ASSERT_EQ(c.Purchase().ProductInfos().size(), 2u);
  EXPECT_EQ(c.Purchase().ProductInfos()[0].Type(), ProductType::Gem480);
  EXPECT_EQ(c.Purchase().ProductInfos()[1].ItemCount(), 4);
  EXPECT_EQ(c.Strategy().DailyReward().ResetDay(), 7);
  EXPECT_EQ(c.Strategy().DailyReward().DailyRewardInfos().at(0).GemCount(), 30);
}

// Equality after a round trip would not notice a renamed or reordered member, as long as reader
// and writer agree. The written text is therefore also parsed on its own and its names and order
// are checked.
TEST(ConfigureManagerTest, ToJsonRoundTripsWithNamesOrderAndTheEmptyKey) {
  const auto c = ConfigureManager::FromJson(kSmall);
  const std::string json = ConfigureManager::ToJson(c);
  EXPECT_EQ(ConfigureManager::FromJson(json), c);
  // ordered_json keeps members as they stand in the text; plain nlohmann::json sorts them by name
  // and would hide the written order.
  const auto doc = nlohmann::ordered_json::parse(json);
  std::vector<std::string> keys;
  for (const auto& [key, value] : doc.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"localization", "purchase", ""}));
  EXPECT_EQ(doc["localization"]["default language"], "English");
  EXPECT_EQ(doc["purchase"]["product list"][0]["type"], "Gem480");
  EXPECT_EQ(doc[""]["daily reward"]["daily reward list"][0]["type"], "Day1");
  EXPECT_NE(json.find("\n  "), std::string::npos) << "indented";
  // The packaged form carries the same document.
  EXPECT_EQ(ConfigureManager::FromPackagedText(ConfigureManager::ToPackagedText(c)), c);
}

// Each case pairs a document with a part of the message it must produce. The nested purchase case
// expects the full path down to the list index, so a content editor can find the member. The
// number 1e3 is refused although its value is whole, because JSON parsing makes it a
// floating-point number.
TEST(ConfigureManagerTest, BadDocumentsFailNamingTheMember) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not json", "not valid JSON"},
      {"", "not valid JSON"},
      {"[1, 2]", "is not an object"},
      {R"({"localization": {"default language": "Klingon"}})", "\"Klingon\" is not a Language"},
      {R"({"localization": {"default language": 0}})", "is not the name of a Language"},
      {R"({"purchase": {"product list": [{"type": "Gem480", "gem count": "many"}]}})",
       "\"purchase\".\"product list\"[0].\"gem count\" is not an integer"},
      {R"({"": {"daily reward": {"reset day": 1e3}}})", "is not an integer"},
      {R"({"purchase": {"product list": {}}})", "is not a list"},
  };
  for (const auto& [json, message] : cases) {
    std::string error;
    // The same document goes through both entry points, so they cannot come to disagree on what is
    // valid.
    EXPECT_FALSE(ConfigureManager::TryFromJson(json, error)) << json;
    EXPECT_NE(error.find(message), std::string::npos) << json << " gave: " << error;
    EXPECT_THROW(ConfigureManager::FromJson(json), Lorvane::Core::DataError);
  }
  // The space and the exclamation mark lie outside the Base64 alphabet, so this fails before there
  // is any JSON to read.
  EXPECT_THROW(ConfigureManager::FromPackagedText("not base64!"), Lorvane::Core::DataError);
}

// A missing member is not an error: an empty object gives the same value as a default-constructed
// GameConfigure.
TEST(ConfigureManagerTest, AbsentMembersKeepDefaults) {
  const auto c = ConfigureManager::FromJson("{}");
  EXPECT_EQ(c, GameConfigure{});
  EXPECT_TRUE(c.Localization().LanguageConfigures().empty());
}

TEST(ConfigureManagerTest, ShippedConfigurationListsEveryLanguage) {
  const auto text = ContentTest::ReadFile(std::string(LORVANE_SOURCE_DIR) + "/assets/Lorvane/Configs/Config.json");
  const auto c = ConfigureManager::FromJson(text);
  // A set, so a language listed twice counts once and the 19 below are distinct languages.
  std::set<Language> languages;
  for (const auto& l : c.Localization().LanguageConfigures()) {
    languages.insert(l.LanguageInfo().Language());
    // Compares two booleans, so it fails both when Arabic lacks the flag and when another language
    // carries it.
    EXPECT_EQ(l.LanguageInfo().IsRightToLeft(), l.LanguageInfo().Language() == Language::Arabic);
  }
  EXPECT_EQ(languages.size(), 19u);
  EXPECT_EQ(c.Purchase().ProductInfos().size(), 11u);
  EXPECT_EQ(c.Strategy().DailyReward().DailyRewardInfos().size(), 7u);
  EXPECT_EQ(ConfigureManager::FromJson(ConfigureManager::ToJson(c)), c);
}

// Start-up cannot go on without a configuration: the reason must reach the
// player and the log instead of a crash.
TEST(ConfigureManagerTest, LoadGameConfigureGivesTheReasonWhenItCannot) {
  ContentTest::TempDir dir;
  // The root is shared by the whole process, so the old one is kept to be restored below.
  const auto previousRoot = Engine::Resources::Root();
  Engine::Resources::SetRoot(dir.path());
  std::string error;
  // The folder is still empty here, which is the missing-file case.
  EXPECT_EQ(ConfigureManager::LoadGameConfigure(error), nullptr);
  EXPECT_EQ(error, "the game configuration Lorvane/Configs/Config is missing");

  // Properly enciphered text with broken JSON inside: it gets through the Base64 and cipher steps
  // and fails only at the parser.
  ContentTest::WriteFile(dir / "Lorvane/Configs/Config", Lorvane::Core::SafetyUtils::EncryptToBase64("{ nope", "hNdLoUfG"));
  EXPECT_EQ(ConfigureManager::LoadGameConfigure(error), nullptr);
  EXPECT_NE(error.find("could not be read: configuration is not valid JSON"), std::string::npos) << error;

  // Commas and spaces are not Base64, so this one stops at the first step and gives a different
  // reason.
  ContentTest::WriteFile(dir / "Lorvane/Configs/Config", "plain text, not enciphered");
  EXPECT_EQ(ConfigureManager::LoadGameConfigure(error), nullptr);
  EXPECT_NE(error.find("could not be read: the text is not Base64"), std::string::npos) << error;

  ContentTest::WriteFile(dir / "Lorvane/Configs/Config", ConfigureManager::ToPackagedText(ConfigureManager::FromJson(kSmall)));
  const auto config = ConfigureManager::LoadGameConfigure(error);
  // Restored before the ASSERT below, which returns from the test on failure and would leave the
  // root pointing at a folder that TempDir removes.
  Engine::Resources::SetRoot(previousRoot);
  ASSERT_NE(config, nullptr) << error;
  EXPECT_EQ(*config, ConfigureManager::FromJson(kSmall));
  // The string still held the reason from the previous failed load, so a successful load has to
  // clear it.
  EXPECT_TRUE(error.empty());
}

TEST(ConfigureManagerTest, HoldsWhatItWasGiven) {
  EXPECT_EQ(ConfigureManager().Config(), nullptr);
  auto c = std::make_shared<const GameConfigure>(ConfigureManager::FromJson(kSmall));
  // Compares the pointers, not the contents: the manager must hand back the same object and not an
  // equal copy.
  EXPECT_EQ(ConfigureManager(c).Config(), c);
}

}  // namespace
