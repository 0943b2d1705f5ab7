/*
 * Builds the interface in SetUp and hands the tests helpers to drive it frame by frame. Level
 * loads go through a factory given to the game system manager, which counts the request for the
 * language and wraps the file in a request that keeps waiting until that language's gate is
 * opened. A test opens the gate, runs frames until the load ends, and then reads the dialog
 * through its controller. The registry, the gates and the counters are shared by the factory, the
 * helpers and the tests. TearDown must take the scene and the installed registry away before the
 * managers are released.
 */
#pragma once
// The language dialog in a whole interface: the scene's layers, the real view
// system and templates, a localization system made from the shipped
// configuration with eleven languages switched on (English, Spanish,
// Portuguese, French, German, Italian, Dutch, Polish, Russian, Arabic, Thai),
// and level collections whose files arrive only when the test opens a
// language's gate. English is loaded before every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/configure/configure_manager.h"
#include "content/core/safety_utils.h"
#include "content/game/level_collection_manager.h"
#include "engine/builtin_components.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine/text_asset.h"
#include "engine_ui/ui_fixture.h"
#include "frame/application_controller.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gameplay_links.h"
#include "localization/framework/localization_data.h"
#include "localization/language_selection.h"
#include "localization/localization_components.h"
#include "localization/localization_system.h"
#include "platform/settings.h"
#include "screens/language/language_view_controller.h"
#include "screens/register_screens.h"
#include "screens/result/result_screens.h"
#include "ui/toast.h"
#include "ui/ui_components.h"
#include "ui/ui_links.h"
#include "ui/ui_system_manager.h"
#include "ui/view/view_element_system.h"

class LanguageScreenTest : public UiTest {
 protected:
  using Language = GameFramework::Localization::Language;
  using ViewType = Lorvane::UI::View::ViewType;
  using Tap = Lorvane::Localization::LanguageSelection::TapResult;
  using LanguageButton = Lorvane::Screens::LanguageButton;
  using LanguageViewController = Lorvane::Screens::LanguageViewController;

  // TestConfigure turns on exactly these entries, and the tests expect as many rows as the set has
  // members, so a language added here changes the expected dialog too.
  static inline const std::set<Language> kEnabled = {
      Language::English, Language::Spanish, Language::Portuguese, Language::French,
      Language::German,  Language::Italian, Language::Dutch,      Language::Polish,
      Language::Russian, Language::Arabic,  Language::Thai};

  // A level file that waits for its language's gate.
  using LevelRequest = Lorvane::Game::LevelCollectionManager::LevelRequest;
  // The flag is shared with the fixture's map, so a test can release a request that the loader
  // already holds.
  struct GatedRequest : LevelRequest {
    GatedRequest(std::shared_ptr<Engine::TextAsset> asset, std::shared_ptr<bool> open)
        : LevelRequest(std::move(asset)), open(std::move(open)) {}
    // A closed gate answers first and the base is not asked; once it is open, the base request
    // alone decides when the wait ends.
    bool keepWaiting() const override { return !*open || LevelRequest::keepWaiting(); }
    std::shared_ptr<bool> open;
  };

  // Component types are registered and the asset root is set before the template is instantiated.
  // The asserts inside stop only SetUp itself, and gtest still runs TearDown after such a failure,
  // so TearDown must cope with a half-built interface.
  void SetUp() override {
    UiTest::SetUp();
    Engine::RegisterBuiltinComponents();
    Lorvane::UI::RegisterUIComponents();
    Lorvane::Localization::LocalizationComponents::Register();
    Lorvane::Screens::RegisterResultScreens();
    Lorvane::Screens::RegisterScreens();
    Engine::Resources::SetRoot(Source() / "assets");
    Lorvane::UI::UILinks::Current() = {};
    Lorvane::Platform::Settings::Clear();
    GameFramework::LogManager::Clear();
    Engine::Scene::Current().CreateRoot("App").AddComponent<GameFramework::ApplicationController>();

    registry.localizationSystem = Lorvane::Localization::LocalizationSystem::Create(TestConfigure().Localization());
    Localization().UpdateLocalizationData(Language::English, EnglishTable());
    // Arabic gets a single text here, in contrast to English, which gets its whole shipped table.
    Localization().UpdateLocalizationData(Language::Arabic, Table({{"Language", "اللغة"}}));
    languageChanges = 0;
    // Connected after the tables are in place, so the counter holds only the change events raised
    // from here on.
    changed = Localization().OnLanguageChanged().Connect(
        [this](GameFramework::Localization::LocalizationSystem*, const GameFramework::Localization::LanguageInfo&) {
          ++languageChanges;
        });
    registry.gameSystemManager = std::make_shared<Lorvane::Game::GameSystemManager>(
        [this](Language language, Lorvane::GameMode mode) -> std::shared_ptr<Lorvane::Game::LevelCollectionManager::LevelRequest> {
          // Only the Normal mode has a file; other modes return before the counter, so
          // requests[language] counts Normal files alone.
          if (mode != Lorvane::GameMode::Normal) return nullptr;
          // A missing entry starts at 0, so the first request makes it 1. English therefore
          // already stands at 1 when a test body begins.
          ++requests[language];
          auto asset = std::make_shared<Engine::TextAsset>();
          asset->bytes = LevelFile();
          return std::make_shared<GatedRequest>(asset, Gate(language));
        });
    registry.uiSystemManager = std::make_shared<Lorvane::UI::UISystemManager>();
    // The registry is installed by address and is a member of the fixture, so TearDown has to
    // uninstall it before the fixture is destroyed.
    Lorvane::SystemManager::Install(&registry);

    Engine::Node& root = Root("Main");
    std::vector<Engine::TemplateError> errors;
    ASSERT_NE(Engine::Template::Instantiate("Lorvane/Templates/Layers/GameLayer", root, errors), nullptr)
        << (errors.empty() ? "" : errors[0].ToString());
    registry.uiSystemManager->Initialize();
    registry.uiSystemManager->Background().UpdateBackground(Lorvane::UI::BackgroundType::Game, true);
    // Comes last because it runs frames, which need the registry and the interface in place.
    Load(Language::English);
  }

  // Nodes and tweens go first, while the managers they may use still exist. The change handler is
  // disconnected before its localization system is released, and the managers are released in the
  // reverse of the order they were made.
  void TearDown() override {
    Engine::Scene::Current().Clear();
    Engine::TweenManager::KillAll();
    changed.Reset();
    Lorvane::SystemManager::Install(nullptr);
    registry.uiSystemManager.reset();
    registry.gameSystemManager.reset();
    registry.localizationSystem.reset();
    GameFramework::ApplicationController::ResetInstance();
    Lorvane::Game::GameplayLinks::Reset();
    Lorvane::UI::UILinks::Current() = {};
    Lorvane::Platform::Settings::Clear();
    Engine::Resources::SetRoot("assets");
    Engine::Input::Reset();
    UiTest::TearDown();
  }

  static std::filesystem::path Source() { return LORVANE_SOURCE_DIR; }

  // The shipped configuration with the test's languages switched on.
  static Lorvane::Configure::GameConfigure TestConfigure() {
    std::ifstream in(Source() / "assets/Lorvane/Configs/Config.json");
    auto config = nlohmann::ordered_json::parse(in);
    // Overwrites the switch of every entry, on or off, whatever the shipped value was. A name that
    // does not parse gives no language and is switched off.
    for (auto& entry : config["localization"]["language list"]) {
      auto& info = entry["language info"];
      const auto language = GameFramework::Localization::kLanguageNames.Parse(info["language"].get<std::string>());
      info["enable"] = language && kEnabled.contains(*language);
    }
    return Lorvane::Configure::ConfigureManager::FromJson(config.dump());
  }

  static GameFramework::Localization::LocalizationData Table(std::map<std::string, std::string> texts) {
    GameFramework::Localization::LocalizationData data;
    for (auto& [k, v] : texts) data.TextMap().emplace(k, v);
    return data;
  }
  static GameFramework::Localization::LocalizationData EnglishTable() {
    std::ifstream in(Source() / "assets/Lorvane/Localizations/Texts/English.json");
    std::stringstream text;
    text << in.rdbuf();
    GameFramework::Localization::LocalizationData data;
    // A failed parse marks the test as failed but still returns the table, because ASSERT cannot
    // be used in a function that returns a value.
    EXPECT_TRUE(GameFramework::Localization::LocalizationData::TryParse(text.str(), data));
    return data;
  }
  // Four Normal levels, enciphered as the packed files are.
  static std::vector<std::uint8_t> LevelFile() {
    // Gives a header and 4 x 3 = 12 question rows; the first is "1,False,Q1-0,a,b,c,d" and the
    // last "4,False,Q4-2,a,b,c,d".
    std::string text = "Level,Tip,Question,Answer,Wrong1,Wrong2,Wrong3\n";
    for (int l = 1; l <= 4; ++l)
      for (int q = 0; q < 3; ++q) text += std::to_string(l) + ",False,Q" + std::to_string(l) + "-" + std::to_string(q) + ",a,b,c,d\n";
    const std::vector<std::uint8_t> plain(text.begin(), text.end());
    return Lorvane::Core::SafetyUtils::Encrypt(plain, Lorvane::Core::SafetyUtils::SecretKey());
  }

  // Makes a closed gate on first use and returns the same flag afterwards, so it does not matter
  // whether the load or OpenGate comes first.
  std::shared_ptr<bool> Gate(Language language) {
    auto& gate = gates[language];
    if (!gate) gate = std::make_shared<bool>(false);
    return gate;
  }
  // Nothing closes a gate again, so later requests for the same language pass it as well.
  void OpenGate(Language language) { *Gate(language) = true; }
  // Opens the gate and loads the language's levels to the end.
  void Load(Language language) {
    // The gate has to open first; otherwise the wait below would use up its whole frame limit.
    OpenGate(language);
    Levels().LoadLanguageData(language);
    // Waits for the load to stop rather than to succeed, so a failed load ends the wait early and
    // is reported by the assert.
    FramesUntil([&] { return !Levels().IsLoadRunning(language); });
    ASSERT_TRUE(Levels().IsLoadCompleted(language)) << GameFramework::Localization::ToString(language);
  }

  // Parsing runs on worker threads, so this yields between frames.
  template <class F>
  static bool FramesUntil(F done, int maxFrames = 3000) {
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // called once more for the result and must therefore bear repeated calls.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      Frame();
      std::this_thread::yield();
    }
    return done();
  }
  static void Settle() { Frames(40); }
  // One frame with `key` going down, then released.
  static void Press(Engine::Key key) {
    // The release and EndFrame belong to the same call, so two calls in a row count as two
    // separate presses.
    Engine::Input::PressKey(key);
    Frame();
    Engine::Input::ReleaseKey(key);
    Engine::Input::EndFrame();
  }

  // These three dereference the registry's pointers directly. A test that resets gameSystemManager
  // must not call Levels or Load afterwards.
  Lorvane::Localization::LocalizationSystem& Localization() { return *registry.localizationSystem; }
  Lorvane::Game::LevelCollectionManager& Levels() { return registry.gameSystemManager->Level(); }
  Lorvane::UI::View::ViewElementSystem& Views() { return registry.uiSystemManager->View(); }

  // Enters the dialog and lets its show animation end.
  LanguageViewController* Open() {
    // Uses EXPECT because the function returns a pointer. The result can be null after a failure,
    // so callers assert on it before using it.
    EXPECT_TRUE(Views().EnterView(ViewType::Language));
    auto* view = dynamic_cast<LanguageViewController*>(Views().CurrentViewElementController());
    EXPECT_NE(view, nullptr);
    Settle();
    return view;
  }
  // Returns the number of rows when the language has none, which is not a valid row index.
  static std::size_t IndexOf(const LanguageViewController& view, Language language) {
    const auto& rows = view.Selection()->Buttons();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].language == language) return i;
    return rows.size();
  }
  // An empty handle gives -1, which matches no real alpha, so the comparison fails with a message
  // instead of dereferencing nothing.
  static float Alpha(const Engine::Handle<Engine::Image>& image) { return image ? image->alpha() : -1; }

  Lorvane::SystemManager registry;
  std::map<Language, std::shared_ptr<bool>> gates;
  std::map<Language, int> requests;
  int languageChanges = 0;
  // Keeps the counting handler, which captures the fixture, connected until TearDown resets it.
  GameFramework::Connection changed;
};
