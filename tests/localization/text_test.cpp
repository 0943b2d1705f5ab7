// Text operations: formatting, Arabic and Thai preparation, case, the
// device language, reading order through the renderer's layout, and the
// text and image components.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/font_library.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/text_shaper.h"
#include "localization/device_language.h"
#include "localization/framework/arabic_shaper.h"
#include "localization/framework/localization_image.h"
#include "localization/framework/localization_text.h"
#include "localization/framework/text_format.h"
#include "localization/framework/thai_mark_adjuster.h"
#include "localization_fixture.h"

using namespace LocalizationTest;
using GameFramework::Localization::ArabicShaper;
using GameFramework::Localization::LocalizationImage;
using GameFramework::Localization::LocalizationText;
using GameFramework::Localization::TextFormat;
using GameFramework::Localization::ThaiMarkAdjuster;
using Lorvane::Localization::DeviceLanguage;

namespace {
class TextTest : public LocalizationTestBase {};
// Held as a std::string so that it can be joined to literals with +.
const std::string kRlm(ArabicShaper::kRightToLeftMark);
}  // namespace

TEST(TextFormatTest, Placeholders) {
  // Values are picked by number, not by position: in "{1} of {0}" the values 3 and 10 give "10 of
  // 3". Width and number format are accepted but have no effect, so "{0,5}" gives "7" without
  // padding, and a doubled brace gives a plain one.
  struct Case {
    std::string format;
    std::vector<std::string> values;
    std::string want;
  } cases[] = {
      {"Level {0}", {"12"}, "Level 12"},
      {"{1} of {0}", {"3", "10"}, "10 of 3"},
      {"{0}{0}", {"ab"}, "abab"},
      {"{{0}} is {0}", {"x"}, "{0} is x"},
      {"{0,5} and {0:N0}", {"7"}, "7 and 7"},
      // Translations are data: what cannot be filled stays as written.
      {"Level {index}", {"12"}, "Level {index}"},
      {"{1} missing", {"a"}, "{1} missing"},
      {"unclosed {0", {"a"}, "unclosed {0"},
      {"<color=#{0}><size={1}>{2}</size></color>", {"FFF335", "60", "5"}, "<color=#FFF335><size=60>5</size></color>"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextFormat::Format(c.format, c.values), c.want) << c.format;
}

TEST(ArabicShaperTest, KeepsReadingOrderAndTags) {
  // Text is expected back in reading order, since placing it from right to left is the renderer's
  // work. Where a direction mark is needed, it goes before the very first tag and not before the
  // first letter.
  struct Case {
    std::string in, want;
  } cases[] = {
      {"مرحبا بك", "مرحبا بك"},
      // Decomposed alef with hamza above is brought to its composed letter.
      {"\u0627\u0654", "\u0623"},
      {"<color=#ABFF26>باريس</color> هي العاصمة", "<color=#ABFF26>باريس</color> هي العاصمة"},
      // Numbers have no direction: the first Arabic letter already makes
      // the paragraph right-to-left.
      {"<color=#ABFF26>12</color> سؤالا", "<color=#ABFF26>12</color> سؤالا"},
      // A sentence starting with a Latin word still reads from the right.
      {"<b>Lorvane</b> لعبة", kRlm + "<b>Lorvane</b> لعبة"},
      // Nothing right-to-left: nothing added.
      {"Level 12", "Level 12"},
      {"<size=40>12</size>", "<size=40>12</size>"},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalizationText::ProcessStr(c.in, Language::Arabic), c.want) << c.in;
  // Preparing twice changes nothing more.
  EXPECT_EQ(LocalizationText::ProcessStr(kRlm + "Lorvane لعبة", Language::Arabic), kRlm + "Lorvane لعبة");
}

TEST(ArabicShaperTest, ManyTagsComeBackEachInItsOwnPlace) {
  // With numbered placeholders, tag 1 would be restored into tag 10's place.
  std::string in;
  // Twelve different tags, from <size=40> to <size=51>, so a tag restored in the wrong place shows
  // up as a wrong number.
  for (int i = 0; i < 12; ++i) in += "<size=" + std::to_string(40 + i) + ">ع</size>";
  EXPECT_EQ(LocalizationText::ProcessStr(in, Language::Arabic), in);
}

TEST(ThaiMarkAdjusterTest, MarksInStackingOrder) {
  // The escapes spell out marks that are hard to tell apart in an editor: U+0E48 and U+0E49 are
  // tone marks, U+0E34 is a vowel above, U+0E38 a vowel below and U+0E33 is SARA AM. A tone
  // belongs after a vowel above or below, but before SARA AM.
  struct Case {
    const char* name;
    std::string in, want;
  } cases[] = {
      {"already right", "น้ำที่กิ่ง", "น้ำที่กิ่ง"},
      {"tone typed before the above vowel", "ก\u0E48\u0E34", "ก\u0E34\u0E48"},
      {"tone typed after SARA AM", "น\u0E33\u0E49", "น\u0E49\u0E33"},
      {"tone before the below vowel", "ป\u0E48\u0E38", "ป\u0E38\u0E48"},
      {"a mark typed twice", "ก\u0E48\u0E48", "ก\u0E48"},
      {"other scripts untouched", "Level 12 ไทย", "Level 12 ไทย"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ThaiMarkAdjuster::Adjust(c.in), c.want) << c.name;
    // Checked a second time through ProcessStr, which must pick the adjuster for Thai.
    EXPECT_EQ(LocalizationText::ProcessStr(c.in, Language::Thai), c.want) << c.name;
  }
  // The language decides, not the script: with English the same misplaced marks are left as they
  // are.
  EXPECT_EQ(LocalizationText::ProcessStr("ก\u0E48\u0E34", Language::English), "ก\u0E48\u0E34");
}

TEST(CaseTest, ByTheLanguageAndAroundTags) {
  // One letter becomes two, so a result can be longer than its input.
  EXPECT_EQ(LocalizationText::ToUpper("straße", Language::German), "STRASSE");
  // Only the text between tags changes. The colour value and the tag names stay in small letters.
  EXPECT_EQ(LocalizationText::ToUpper("<color=#58e5ee>tip</color>: <b>you</b>", Language::English),
            "<color=#58e5ee>TIP</color>: <b>YOU</b>");
  EXPECT_EQ(LocalizationText::ToLower("<size=40>ÉCOLE</size>", Language::French), "<size=40>école</size>");
}

TEST(DeviceLanguageTest, LocaleNames) {
  // Region, encoding and modifier are cut off, whether they follow "_", "-", "." or "@", and both
  // "nb" and "nn" lead to Norwegian. The neutral names C and POSIX, a language with no match and
  // an empty name give nothing, so the caller falls back to its own choice.
  struct Case {
    const char* locale;
    std::optional<Language> want;
  } cases[] = {
      {"ar_EG.UTF-8", Language::Arabic}, {"th_TH", Language::Thai},       {"pt-BR", Language::Portuguese},
      {"de_DE@euro", Language::German},  {"nb_NO.UTF-8", Language::Norwegian}, {"nn", Language::Norwegian},
      {"is_IS", Language::Icelandic},     {"C", std::nullopt},            {"POSIX", std::nullopt},
      {"C.UTF-8", std::nullopt},          {"ja_JP.UTF-8", std::nullopt},  {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DeviceLanguage::FromLocaleName(c.locale), c.want) << c.locale;
  // FromName takes a full name or a two-letter code, in capitals or small letters.
  EXPECT_EQ(DeviceLanguage::FromName("Arabic"), Language::Arabic);
  EXPECT_EQ(DeviceLanguage::FromName("vietnamese"), Language::Vietnamese);
  EXPECT_EQ(DeviceLanguage::FromName("TH"), Language::Thai);
  EXPECT_EQ(DeviceLanguage::FromName("Klingon"), std::nullopt);
}

TEST(DeviceLanguageTest, EnvironmentPrecedence) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  // The variables belong to the whole process, so their values are saved here and put back at the
  // end for the tests that follow.
  std::vector<Saved> saved;
  for (const char* n : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A null result means the variable is not set, which is kept apart from an empty value. The
    // text is copied because the calls below may overwrite the memory getenv points to.
    const char* v = std::getenv(n);
    saved.push_back({n, v ? std::optional<std::string>(v) : std::nullopt});
  }
  ::setenv("LANG", "de_DE.UTF-8", 1);
  ::setenv("LC_MESSAGES", "th_TH.UTF-8", 1);
  ::setenv("LC_ALL", "ar_SA.UTF-8", 1);
  // With all three set, LC_ALL wins.
  EXPECT_EQ(DeviceLanguage::FromEnvironment(), Language::Arabic);
  ::setenv("LC_ALL", "", 1);
  // An empty LC_ALL counts as not set, so LC_MESSAGES is next.
  EXPECT_EQ(DeviceLanguage::FromEnvironment(), Language::Thai);
  ::unsetenv("LC_MESSAGES");
  EXPECT_EQ(DeviceLanguage::FromEnvironment(), Language::German);
  ::setenv("LANG", "C", 1);
  // LANG is the last one asked, and "C" names no language.
  EXPECT_EQ(DeviceLanguage::FromEnvironment(), std::nullopt);
  // The checks above use EXPECT and not ASSERT, so a failure does not leave the test before this
  // loop. Variables that were not set are removed again instead of being set to empty.
  for (const auto& s : saved)
    if (s.value)
      ::setenv(s.name, s.value->c_str(), 1);
    else
      ::unsetenv(s.name);
}

// The parts are joined in reading order and the renderer puts the first
// part on the right of a right-to-left line: reversing them here as well
// would show "A7-لاعب".
TEST(LayoutTextTest, FirstPartIsOnTheRightOfAnArabicLine) {
  const std::string player = "لاعب";
  const std::string joined = LocalizationText::GetLayoutText(Language::Arabic, {player, "-", "A7"});
  EXPECT_EQ(joined, player + "-A7");
  auto node = Engine::Node::Create("T");
  // Wide enough to keep the text on one line; the positions compared below mean nothing across
  // lines.
  node->rectTransform().SetSizeDelta({800, 200});
  auto& text = node->AddComponent<Engine::Text>();
  text.SetText(LocalizationText::ProcessStr(joined, Language::Arabic));
  // The text alone does not set the paragraph direction; this call does, so it comes before the
  // layout is read.
  LocalizationText::FixText(text, Language::Arabic);
  const auto& layout = text.GetLayout();
  ASSERT_EQ(layout.lines.size(), 1u);
  // -1 marks a part that was not found in any run.
  float arabicX = -1, latinX = -1;
  for (const auto& run : layout.runs) {
    if (run.text.find(player) != std::string::npos) arabicX = run.x;
    if (run.text.find("A7") != std::string::npos) latinX = run.x;
  }
  // Makes sure the Latin part was found. The next check then covers the Arabic part as well, since
  // an x left at -1 cannot be greater.
  EXPECT_GE(latinX, 0);
  EXPECT_GT(arabicX, latinX);
  Engine::FontLibrary::CloseAll();  // fonts are cached for the process otherwise
}

TEST(LayoutTextTest, FixTextSetsAndRestoresTheDirection) {
  auto node = Engine::Node::Create("T");
  auto& text = node->AddComponent<Engine::Text>();
  LocalizationText::FixText(text, Language::Arabic);
  EXPECT_EQ(text.direction(), Engine::TextDirection::RightToLeft);
  EXPECT_EQ(text.locale(), "ar");
  LocalizationText::FixText(text, Language::Thai);
  // Leaving Arabic goes back to Auto and not to a fixed left-to-right direction.
  EXPECT_EQ(text.direction(), Engine::TextDirection::Auto);
  EXPECT_EQ(text.locale(), "th");
}

// ---- components ----

TEST_F(TextTest, AMissingKeyIsLoggedAndTheTextKept) {
  auto& node = Engine::Scene::Current().CreateRoot("T");
  auto& text = node.AddComponent<Engine::Text>();
  text.SetText("design text");
  auto& loc = node.AddComponent<LocalizationText>();
  // Cleared after the component is added, so the message must come from the key set next.
  GameFramework::LogManager::Clear();
  loc.SetKey("No such key");
  EXPECT_EQ(text.text(), "design text");
  EXPECT_TRUE(Logged("Localization text missing."));
  // Thai has no "Level {index}": switching keeps the English text.
  loc.SetKey("Level {index}");
  // New values refresh the text on their own: "Level {0}" becomes "Level 3" without setting the
  // key again.
  loc.SetInsertValues({"3"});
  EXPECT_EQ(text.text(), "Level 3");
  system->SetCurrentLanguage(Language::Thai);
  EXPECT_EQ(text.text(), "Level 3");
}

TEST_F(TextTest, AnArabicTextIsLaidOutRightToLeftAndBackAgain) {
  auto& node = Engine::Scene::Current().CreateRoot("T");
  auto& text = node.AddComponent<Engine::Text>();
  auto& loc = node.AddComponent<LocalizationText>();
  loc.SetKey("Play");
  // Nothing is called on the component here; it follows the system's change by itself, in text and
  // in direction.
  system->SetCurrentLanguage(Language::Arabic);
  EXPECT_EQ(text.text(), "العب");
  EXPECT_EQ(text.direction(), Engine::TextDirection::RightToLeft);
  system->SetCurrentLanguage(Language::English);
  EXPECT_EQ(text.text(), "Play");
  EXPECT_EQ(text.direction(), Engine::TextDirection::Auto);
}

TEST_F(TextTest, ADisabledTextDoesNotFollowUntilEnabled) {
  auto& node = Engine::Scene::Current().CreateRoot("T");
  auto& text = node.AddComponent<Engine::Text>();
  auto& loc = node.AddComponent<LocalizationText>();
  loc.SetKey("Play");
  loc.SetEnabled(false);
  system->SetCurrentLanguage(Language::German);
  EXPECT_EQ(text.text(), "Play");
  // Enabling catches up with the change missed while disabled, so the German text appears without
  // another language change.
  loc.SetEnabled(true);
  EXPECT_EQ(text.text(), "Spielen");
}

TEST_F(TextTest, ImagesFollowTheLanguageAtTheirNaturalSize) {
  // Both sprites are named "logo" on purpose: the name serves as the key, and the different sizes
  // show which of the two is on screen.
  auto logo = Engine::Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40"/>)", "logo");
  auto logoAr = Engine::Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="60"/>)", "logo");
  auto en = Table({{"Play", "Play"}});
  en.SpriteMap().emplace("logo", logo);
  system->UpdateLocalizationData(Language::English, std::move(en));
  auto ar = Table({{"Play", "العب"}});
  ar.SpriteMap().emplace("logo", logoAr);
  system->UpdateLocalizationData(Language::Arabic, std::move(ar));

  Engine::Node& node = Engine::Scene::Current().CreateRoot("Logo");
  // The node stays inactive while it is put together, so the image component first runs when the
  // sprite it takes its key from is in place.
  node.SetActive(false);
  auto& image = node.AddComponent<Engine::Image>();
  image.SetSprite(logo);  // the key comes from the sprite shown
  auto& loc = node.AddComponent<LocalizationImage>();
  node.SetActive(true);
  EXPECT_EQ(loc.Key(), "logo");
  // The node takes the size of the sprite, so an image that differs between languages is not
  // stretched.
  EXPECT_EQ(node.rectTransform().sizeDelta(), (Engine::Vector2{120, 40}));
  system->SetCurrentLanguage(Language::Arabic);
  EXPECT_EQ(image.sprite(), logoAr);
  EXPECT_EQ(node.rectTransform().sizeDelta(), (Engine::Vector2{90, 60}));

  GameFramework::LogManager::Clear();
  system->SetCurrentLanguage(Language::German);  // no images
  // Without a German image the last one shown stays, as with texts, and the gap is only logged.
  EXPECT_EQ(image.sprite(), logoAr);
  EXPECT_TRUE(Logged("Localization image missing."));
}
