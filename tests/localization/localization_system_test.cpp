// The language system: changes, first start, the stored choice, the run's
// override, look-ups and the level-count cache; and the edge cases of the
// language feature as one table.
#include <gtest/gtest.h>

#include <thread>

#include "content/configure/localization_configure.h"
#include "content/core/safety_utils.h"
#include "content/game/level_collection_manager.h"
#include "engine/grid_layout_group.h"
#include "engine/node.h"
#include "engine/text.h"
#include "localization/framework/localization_text.h"
#include "localization/language_selection.h"
#include "localization/localization_layout.h"
#include "localization_fixture.h"
#include "storage/storage_datas/settings_data.h"

using namespace LocalizationTest;
using GameFramework::Localization::LocalizationText;
using GameFramework::Localization::TextType;
using Lorvane::GameMode;
using Lorvane::Game::LevelCollectionManager;
using Lorvane::Localization::LanguageSelection;
using Lorvane::Storage::StorageDatas::SettingsData;

namespace {

// Builds an encrypted level file with three questions per level. LevelFile(2) has a header and six
// rows, from 1,False,Q1-0,a,b,c,d to 2,False,Q2-2,a,b,c,d. The questions differ from each other
// while the answers are the same throughout.
std::vector<std::uint8_t> LevelFile(int levels) {
  std::string text = "Level,Tip,Question,Answer,Wrong1,Wrong2,Wrong3\n";
  for (int l = 1; l <= levels; ++l)
    for (int q = 0; q < 3; ++q)
      text += std::to_string(l) + ",False,Q" + std::to_string(l) + "-" + std::to_string(q) + ",a,b,c,d\n";
  const std::vector<std::uint8_t> plain(text.begin(), text.end());
  return Lorvane::Core::SafetyUtils::Encrypt(plain, Lorvane::Core::SafetyUtils::SecretKey());
}

// Stands in for the parts around the language system: the settings record, the device language,
// the start events and the level files are plain members that a test sets before it fires an event
// or starts a load.
class LocalizationSystemTest : public LocalizationTestBase {
 protected:
  void SetUp() override {
    LocalizationTestBase::SetUp();
    Engine::Scene::Current().CreateRoot("App").AddComponent<GameFramework::ApplicationController>();
    // Both providers read the members when they are called, so a test can still change `settings`
    // and `device` after SetUp.
    system->SetSettingsProvider([this] { return &settings; });
    system->SetDeviceLanguageProvider([this] { return device; });
    // Only hooks the system up to the two events. The start-up choice of a language happens when a
    // test invokes them.
    system->Initialize(onInitialized, onFirstInstall);
    // Cleared last, so a dirty record in a test comes from what the test did.
    settings.SetIsDirty(false);
  }

  // Level files served per language (Normal mode only); loads needing a
  // frame each, so a test sees the load running.
  LevelCollectionManager::LevelLoader Loader() {
    // The returned function refers to the fixture, so files added after the loader was made are
    // still found. A language without a file, or a mode other than Normal, gets a request with a
    // null asset, which is how a missing file looks to the manager.
    return [this](Language language, GameMode mode) -> std::shared_ptr<LevelCollectionManager::LevelRequest> {
      // Counts requests, including those that find no file, so a test can tell one load from two.
      ++loadRequests[language];
      std::shared_ptr<Engine::TextAsset> asset;
      if (auto it = files.find(language); it != files.end() && mode == GameMode::Normal) {
        asset = std::make_shared<Engine::TextAsset>();
        asset->bytes = it->second;
      }
      return std::make_shared<LevelCollectionManager::LevelRequest>(asset);
    };
  }
  // Runs frames until `done` holds. The limit turns a load that does not end into a false result,
  // so callers wrap this in ASSERT_TRUE instead of hanging.
  template <class F>
  static bool FramesUntil(F done) {
    for (int i = 0; i < 20000 && !done(); ++i) {
      Frame();
      // Gives other threads a chance to run, as the loop would otherwise spin through its frames
      // without a pause.
      std::this_thread::yield();
    }
    return done();
  }

  SettingsData settings;
  // Empty means the device names no language, and the stored one is then used.
  std::optional<Language> device;
  GameFramework::Event<> onInitialized, onFirstInstall;
  std::map<Language, std::vector<std::uint8_t>> files;
  std::map<Language, int> loadRequests;
};

}  // namespace

// ---- the edge cases of the feature, one row each ----

TEST_F(LocalizationSystemTest, EdgeCases) {
  // The rows share one fixture. The loop below restores the language, settings, device and scene
  // around them, so a row that changes anything else, such as `files`, leaves it for the rows
  // after it.
  struct Case {
    const char* name;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"same-language change raises nothing and writes nothing",
       [&] {
         int raised = 0;
         auto c = system->OnLanguageChanged().Connect([&](auto*, const LanguageInfo&) { ++raised; });
         system->SetCurrentLanguage(Language::English);
         EXPECT_EQ(raised, 0);
         EXPECT_FALSE(settings.IsDirty());
       }},
      {"insert values fill the placeholders",
       [&] {
         auto& node = Engine::Scene::Current().CreateRoot("Toast");
         auto& text = node.AddComponent<Engine::Text>();
         auto& loc = node.AddComponent<LocalizationText>();
         // The values go in before the key, so the text is already complete when SetKey writes it.
         loc.SetInsertValues({"12"});
         loc.SetKey("Unlocked after completing level {0}.");
         EXPECT_EQ(text.text(), "Unlocked after completing level 12.");
       }},
      {"tags in Arabic stay in place",
       [&] {
         const std::string in = "<color=#58E5EE>تلميح: </color>ما هي <b>عاصمة</b> فرنسا؟";
         // The input has tags around and between Arabic words, and must come back unchanged, with
         // no tag moved or reversed.
         EXPECT_EQ(LocalizationText::ProcessStr(in, Language::Arabic), in);
       }},
      {"ToUpper comes after formatting and language processing",
       [&] {
         system->SetCurrentLanguage(Language::German);
         auto& node = Engine::Scene::Current().CreateRoot("Title");
         auto& text = node.AddComponent<Engine::Text>();
         auto& loc = node.AddComponent<LocalizationText>();
         // Set as plain fields before SetKey, which then builds the text from them.
         loc.textType = TextType::ToUpper;
         loc.insertValues = {"straße"};
         loc.SetKey("Level {index}");
         // The inserted value is in capitals too, so it was put in before the case change. Both ß
         // become SS, which makes the text longer than its source.
         EXPECT_EQ(text.text(), "GRÖSSE STRASSE");
         system->SetCurrentLanguage(Language::English);
         // The component follows the language change by itself and keeps its insert values: only
         // the words from the table differ.
         EXPECT_EQ(text.text(), "LEVEL STRASSE");
       }},
      {"a grid's corner mirrors and comes back",
       [&] {
         auto& node = Engine::Scene::Current().CreateRoot("Grid");
         auto& grid = node.AddComponent<Engine::GridLayoutGroup>();
         grid.SetStartCorner(Engine::GridLayoutGroup::Corner::LowerLeft);
         node.AddComponent<Lorvane::Localization::LocalizationLayout>();
         system->SetCurrentLanguage(Language::Arabic);
         // Only left and right swap; the corner stays at the bottom.
         EXPECT_EQ(grid.startCorner(), Engine::GridLayoutGroup::Corner::LowerRight);
         system->SetCurrentLanguage(Language::English);
         EXPECT_EQ(grid.startCorner(), Engine::GridLayoutGroup::Corner::LowerLeft);
       }},
      {"first start on a device language that is not enabled keeps the default",
       [&] {
         device = Language::Spanish;
         // A first start fires both events in this order, so the second must not undo what the
         // first settled.
         onFirstInstall.Invoke();
         onInitialized.Invoke();
         EXPECT_EQ(system->CurrentLanguage(), Language::English);
         EXPECT_EQ(settings.Language(), Language::English);
       }},
      {"a second tap on a loading language shows the message and loads once",
       [&] {
         // The switch to Thai happens only when its levels have loaded, so the row needs a real
         // file.
         files[Language::Thai] = LevelFile(4);
         LevelCollectionManager levels(Loader());
         std::vector<std::string> messages;
         LanguageSelection screen(*system, levels, [&](const std::string& m) { messages.push_back(m); });
         screen.Open();
         // The loader's requests take a frame to complete and no frame runs between the taps, so
         // the second tap meets a load that is still running.
         EXPECT_EQ(screen.Tap(Language::Thai), LanguageSelection::TapResult::StartedLoading);
         EXPECT_EQ(screen.Tap(Language::Thai), LanguageSelection::TapResult::StillLoading);
         EXPECT_EQ(messages, std::vector<std::string>{"Level is loading, please wait..."});
         EXPECT_EQ(loadRequests[Language::Thai], 1);
         // Also keeps `levels` and `screen`, which are local to this row, alive until the load has
         // led to the change.
         ASSERT_TRUE(FramesUntil([&] { return system->CurrentLanguage() == Language::Thai; }));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: changing the language writes to the record, so the dirty flag is cleared
    // after it. The record is set as well, because choosing the language already in use writes
    // nothing.
    system->SetCurrentLanguage(Language::English);
    settings.SetLanguage(Language::English);
    settings.SetIsDirty(false);
    device.reset();
    c.check();
    // Removes the row's nodes, so their components do not react to language changes in later rows.
    // The application node goes with them and is made again.
    Engine::Scene::Current().Clear();
    Engine::Scene::Current().CreateRoot("App").AddComponent<GameFramework::ApplicationController>();
  }
}

// Plural forms are looked up by the current language's own rules, and only
// where the table has them.
TEST_F(LocalizationSystemTest, PluralKeyPicksTheFormTheCountNeeds) {
  const std::string key = "Unlock {count} avatars";
  // A form is stored under the key plus # and its name. English has one special form here, Arabic
  // has two but lacks #one, and Thai has none, so the rows cover both a form that is found and the
  // fallback.
  system->UpdateLocalizationData(Language::English,
                                 Table({{key, "Unlock {0} avatars"}, {key + "#one", "Unlock {0} avatar"}}));
  system->UpdateLocalizationData(Language::Arabic, Table({{key, "x"}, {key + "#two", "y"}, {key + "#few", "z"}}));
  system->UpdateLocalizationData(Language::Thai, Table({{key, "x"}}));
  struct Case {
    Language language;
    long long count;
    std::string want;
  };
  // In Arabic 2 needs `two` and 3 needs `few`, which the table has. 1 needs `one`, which it lacks,
  // so the plain key comes back. In English 0 counts as plural.
  const Case cases[] = {
      {Language::English, 1, key + "#one"}, {Language::English, 0, key},        {Language::English, 2, key},
      {Language::Arabic, 2, key + "#two"},  {Language::Arabic, 3, key + "#few"}, {Language::Arabic, 1, key},
      {Language::Thai, 1, key},
  };
  for (const Case& c : cases) {
    // PluralKey takes no language, so the one under test has to be current first.
    system->SetCurrentLanguage(c.language);
    EXPECT_EQ(system->PluralKey(key, c.count), c.want) << static_cast<int>(c.language) << " " << c.count;
  }
  // A key the table lacks altogether stays as it is.
  EXPECT_EQ(system->PluralKey("Nothing here", 1), "Nothing here");
}

// ---- construction and changes ----

TEST_F(LocalizationSystemTest, CreateKnowsTheEnabledLanguagesInListOrder) {
  using namespace Lorvane::Configure::Configures;
  // Spanish is switched off and German is listed twice. What remains is German, English: the order
  // of the list, not of the enum, with the repeat dropped.
  std::vector<LanguageConfigure> list;
  for (auto [l, on] : std::vector<std::pair<Language, bool>>{
           {Language::German, true}, {Language::Spanish, false}, {Language::English, true}, {Language::German, true}})
    list.emplace_back(Info(l, on), LanguageLevelConfigure{});
  auto created = Lorvane::Localization::LocalizationSystem::Create(LocalizationConfigure(Language::English, list));
  std::vector<Language> known;
  for (const auto& i : created->GetKnownLanguages()) known.push_back(i.Language());
  EXPECT_EQ(known, (std::vector<Language>{Language::German, Language::English}));
  EXPECT_EQ(created->CurrentLanguage(), Language::English);
  // The fixture already has a system, so this also shows that the newly created one takes its
  // place as the shared instance.
  EXPECT_EQ(GameFramework::Localization::LocalizationSystem::Instance(), created.get());
}

TEST_F(LocalizationSystemTest, ADefaultThatIsNotEnabledLeavesNoLanguageUntilAValidChange) {
  // Emptied first, so the message found below comes from this constructor.
  GameFramework::LogManager::Clear();
  Lorvane::Localization::LocalizationSystem s(Language::Spanish, KnownInfos());
  EXPECT_TRUE(Logged("Language is not available."));
  EXPECT_FALSE(s.HasCurrentLanguage());
  // With no language set the info can still be asked for, and it reads as left to right.
  EXPECT_FALSE(s.CurrentLanguageInfo().IsRightToLeft());
  std::string text;
  EXPECT_FALSE(s.TryGetText("Play", text));
  int raised = 0;
  auto c = s.OnLanguageChanged().Connect([&](auto*, const LanguageInfo& info) {
    ++raised;
    EXPECT_EQ(info.Language(), Language::Arabic);
  });
  s.SetCurrentLanguage(Language::Spanish);  // not enabled: ignored silently
  s.SetCurrentLanguage(Language::Arabic);
  // Two calls but one event: the refused Spanish must not reach listeners.
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(s.CurrentLanguageInfo().IsRightToLeft());
}

TEST_F(LocalizationSystemTest, AChangeIsWrittenToTheSettingsRecordOnce) {
  int raised = 0;
  auto c = system->OnLanguageChanged().Connect([&](auto* sender, const LanguageInfo&) {
    ++raised;
    EXPECT_EQ(sender, system.get());
    // Listeners run inside the change: the record is already written.
    EXPECT_EQ(settings.Language(), Language::Arabic);
  });
  system->SetCurrentLanguage(Language::Arabic);
  EXPECT_EQ(raised, 1);
  // SetUp cleared the flag, so this change is what set it.
  EXPECT_TRUE(settings.IsDirty());
}

// The device language wins over the default on a first start, provided it is enabled, and is
// stored so that later starts find it.
TEST_F(LocalizationSystemTest, FirstStartTakesAnEnabledDeviceLanguageAndStoresIt) {
  device = Language::Thai;
  onFirstInstall.Invoke();
  onInitialized.Invoke();
  EXPECT_EQ(system->CurrentLanguage(), Language::Thai);
  EXPECT_EQ(settings.Language(), Language::Thai);
}

TEST_F(LocalizationSystemTest, WithoutADeviceLanguageTheStoredOneIsUsed) {
  settings.SetLanguage(Language::German);
  // Fired alone, to show that the first-install step itself falls back to the stored language,
  // without help from onInitialized.
  onFirstInstall.Invoke();
  EXPECT_EQ(system->CurrentLanguage(), Language::German);
}

TEST_F(LocalizationSystemTest, LaterStartsUseTheStoredLanguage) {
  settings.SetLanguage(Language::Arabic);
  device = Language::Thai;  // only the first start asks the device
  // No first-install event here, which is what makes this a later start.
  onInitialized.Invoke();
  EXPECT_EQ(system->CurrentLanguage(), Language::Arabic);
}

TEST_F(LocalizationSystemTest, TheOverrideOfARunIsNotStored) {
  settings.SetLanguage(Language::German);
  // Setting the stored language is part of the preparation, so its mark is removed before the
  // override is tested.
  settings.SetIsDirty(false);
  // Has to come before onInitialized, which is when the override is applied.
  system->SetLanguageOverride(Language::Arabic);
  onInitialized.Invoke();
  EXPECT_EQ(system->CurrentLanguage(), Language::Arabic);
  EXPECT_EQ(settings.Language(), Language::German);
  EXPECT_FALSE(settings.IsDirty());
  // A choice the player makes during the run is stored as usual.
  system->SetCurrentLanguage(Language::Thai);
  EXPECT_EQ(settings.Language(), Language::Thai);
}

TEST_F(LocalizationSystemTest, TheOverrideTakesTheCommandLineName) {
  // An unknown name is refused and leaves no override behind, so a start would go on as usual.
  // Letter case does not matter: "thai" is accepted below.
  EXPECT_FALSE(system->SetLanguageOverride("Elvish"));
  EXPECT_EQ(system->LanguageOverride(), std::nullopt);
  EXPECT_TRUE(system->SetLanguageOverride("thai"));
  onInitialized.Invoke();
  EXPECT_EQ(system->CurrentLanguage(), Language::Thai);
}

TEST_F(LocalizationSystemTest, AnOverrideThatIsNotEnabledFallsBackToTheStoredLanguage) {
  settings.SetLanguage(Language::German);
  // Setting it by enum value gives no result to check. The fallback shows after the start, in the
  // language used and in the log.
  system->SetLanguageOverride(Language::Spanish);
  onInitialized.Invoke();
  EXPECT_EQ(system->CurrentLanguage(), Language::German);
  EXPECT_TRUE(Logged("Spanish: Language is not available."));
}

TEST_F(LocalizationSystemTest, LookUpsFailInLanguagesWithoutTables) {
  // Filled beforehand to show that a failed look-up empties the result instead of leaving old text
  // in it.
  std::string text = "stale";
  // Arabic is not the current language: this form reads the table of the language it is given.
  EXPECT_TRUE(system->TryGetText(Language::Arabic, "Play", text));
  EXPECT_EQ(text, "العب");
  EXPECT_FALSE(system->TryGetText(Language::Arabic, "Missing", text));
  EXPECT_EQ(text, "");
  system->UpdateLocalizationData(Language::Spanish, Table({{"Play", "Jugar"}}));  // not known: ignored
  EXPECT_FALSE(system->TryGetText(Language::Spanish, "Play", text));
  std::shared_ptr<Engine::Sprite> sprite;
  EXPECT_FALSE(system->TryGetSprite("logo", sprite));
  EXPECT_EQ(sprite, nullptr);
}

// ---- level counts ----

TEST_F(LocalizationSystemTest, ALevelCountAskedWhileLoadingIsNotKept) {
  files[Language::English] = LevelFile(6);  // two chapters
  LevelCollectionManager levels(Loader());
  system->SetLevelCollectionManager(&levels);
  levels.LoadLanguageData(Language::English);
  // The load has not finished, so the answer is 0. Were it kept, the count after the load would
  // still be 0.
  EXPECT_EQ(system->GetLevelCount(Language::English, GameMode::Normal), 0);
  ASSERT_TRUE(FramesUntil([&] { return !levels.IsLoadRunning(Language::English); }));
  // Counts go by whole chapters: six levels fill two chapters and count as 8, while the four
  // levels of the next test count as 4.
  EXPECT_EQ(system->GetLevelCount(GameMode::Normal), 8);
}

TEST_F(LocalizationSystemTest, ALevelCountIsKeptOnceLoaded) {
  files[Language::English] = LevelFile(4);
  auto levels = std::make_unique<LevelCollectionManager>(Loader());
  system->SetLevelCollectionManager(levels.get());
  levels->LoadLanguageData(Language::English);
  ASSERT_TRUE(FramesUntil([&] { return !levels->IsLoadRunning(Language::English); }));
  // This first question after the load is what stores the count, so it has to come before the
  // manager is taken away.
  EXPECT_EQ(system->GetLevelCount(Language::English, GameMode::Normal), 4);
  // Kept: answered without asking the collections again.
  system->SetLevelCollectionManager(nullptr);
  EXPECT_EQ(system->GetLevelCount(Language::English, GameMode::Normal), 4);
}

TEST_F(LocalizationSystemTest, AMissingCollectionCountsZeroEveryTimeItIsAsked) {
  LevelCollectionManager levels(Loader());
  system->SetLevelCollectionManager(&levels);
  levels.LoadLanguageData(Language::Thai);  // no file
  ASSERT_TRUE(FramesUntil([&] { return !levels.IsLoadRunning(Language::Thai); }));
  // Cleared after the load has ended, so only messages from the two questions below are counted.
  GameFramework::LogManager::Clear();
  EXPECT_EQ(system->GetLevelCount(Language::Thai, GameMode::Normal), 0);
  EXPECT_EQ(system->GetLevelCount(Language::Thai, GameMode::Normal), 0);
  // One message per question shows that the zero was not kept: the second call looked for the
  // collection again.
  EXPECT_EQ(LoggedCount("Thai levels missing."), 2);
}
