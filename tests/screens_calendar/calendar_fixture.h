/*
 * Builds a playable calendar around global state, and each test then drives it by moving time,
 * completing days and opening the view. SetUp works in a fixed order: clean globals and a fixed
 * clock, then texts and records, then the managers in `registry`, and last the layers and views
 * that draw from them. TearDown takes this apart from the view side down, since links and records
 * hold raw pointers into the fixture. Tests usually call SetClock first, then CompleteDays, then
 * Open, because completed days are placed in the month the feature clock shows.
 */
#pragma once
// The calendar in a whole interface: the scene's layers with a gem spawner,
// the real view system loading the real templates (a throw-away dialog
// stands in for views without one), a registry with records, player,
// strategy and game on the in-memory store, and the feature clock driven by
// the injectable wall clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/core/collection.h"
#include "content/core/common_question.h"
#include "content/core/level.h"
#include "engine/builtin_components.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine/tween_manager.h"
#include "engine_ui/ui_fixture.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/gem_spawner.h"
#include "gameplay/player_manager.h"
#include "gameplay/user_records.h"
#include "localization/framework/localization_data.h"
#include "localization/framework/text_format.h"
#include "localization/localization_system.h"
#include "localization/localization_components.h"
#include "platform/settings.h"
#include "progression/daily_challenge/daily_challenge_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/calendar/calendar_view_controller.h"
#include "screens/register_screens.h"
#include "screens/screen_links.h"
#include "screens/screen_utility.h"
#include "storage/framework/storage_system.h"
#include "storage/storage_datas/application_data_container.h"
#include "storage/storage_datas/daily_challenge_data.h"
#include "storage/storage_datas/user_data_container.h"
#include "storage/storage_system.h"
#include "support/stand_in_views.h"
#include "ui/ui_components.h"
#include "ui/ui_links.h"
#include "ui/ui_system_manager.h"
#include "ui/view/game_layer_controller.h"
#include "ui/view/view_element_system.h"

// The aliases are public because test code outside the class names them, such as
// CalendarTest::State in a table of expected gifts.
class CalendarTest : public UiTest {
 public:
  using ViewType = Lorvane::UI::View::ViewType;
  using Language = GameFramework::Localization::Language;
  using GameMode = Lorvane::GameMode;
  using DateTime = Engine::DateTime;
  using MonthInfo = Lorvane::Strategy::DailyChallenge::MonthInfo;
  using State = MonthInfo::State;
  using Calendar = Lorvane::Screens::CalendarViewController;

 protected:
  // Months and days count from 1, and the hour defaults to 10, well away from midnight, so a test
  // that gives only a date does not sit near a change of day.
  static DateTime Local(int y, int mo, int d, int h = 10, int mi = 0, int s = 0) {
    return DateTime::FromCivil(y, mo, d, h, mi, s, 0, Engine::DateTimeKind::Local);
  }

  void SetUp() override {
    // Another test in the same process may have left a preferences file open; it is closed before
    // any record is created.
    Engine::Prefs::Close();
    UiTest::SetUp();
    Lorvane::GemSpawner::ResetInstance();
    Engine::RegisterBuiltinComponents();
    Lorvane::UI::RegisterUIComponents();
    Lorvane::Localization::LocalizationComponents::Register();
    Lorvane::Screens::RegisterScreens();
    // An absolute root makes template loading independent of the working directory. TearDown puts
    // the relative root back.
    Engine::Resources::SetRoot(std::filesystem::path(LORVANE_SOURCE_DIR) / "assets");
    Engine::Random::Seed(5);
    // Today is 10 March 2026 unless a test moves the clock, so today's entry in dayInfos and
    // DayItems is index 9.
    Engine::Clock::Set(Local(2026, 3, 10));
    GameFramework::LogManager::Clear();
    Lorvane::UI::UILinks::Current() = {};
    Lorvane::Game::GameplayLinks::Reset();
    Lorvane::Screens::ScreenLinks::Reset();
    Lorvane::Platform::Settings::Clear();

    auto& links = Lorvane::Game::GameplayLinks::Current();
    links.currentLanguage = [] { return Language::English; };
    // The 40 here has to agree with the level source and the collection below, which also hold 40
    // levels.
    links.levelCount = [](Language, GameMode) { return 40; };
    // The game screen itself is not opened; the tests see that it was asked for.
    links.changeView = [this](ViewType type, bool immediate, const std::string& style) {
      // Recorded before anything is forwarded, so a request for the game shows up in `changedTo`
      // although no view opens for it.
      changedTo.push_back(type);
      if (type != ViewType::Game) Lorvane::Screens::ScreenUtility::ChangeView(type, immediate, style);
    };
    english = nlohmann::json::parse(std::ifstream(std::filesystem::path(LORVANE_SOURCE_DIR) /
                                                  "assets/Lorvane/Localizations/Texts/English.json"))["localization"];
    // A key missing from the table comes back as the key itself, so a lost text shows on screen
    // instead of failing here.
    Lorvane::UI::UILinks::Current().localizeText = [this](const std::string& key, const std::vector<std::string>& values) {
      const std::string text = english.contains(key) ? english[key].get<std::string>() : key;
      return GameFramework::Localization::TextFormat::Format(text, values);
    };
    // The English table, as the loading screen leaves it.
    localization = std::make_unique<Lorvane::Localization::LocalizationSystem>(
        Language::English, std::vector<GameFramework::Localization::LanguageInfo>{
                               {true, Language::English, "English", "English", "en", false},
                               {true, Language::Arabic, "Arabic", "Arabic", "ar", true}});
    // Arabic gets the English texts too, so switching to it changes the reading direction while
    // the expected strings stay the same.
    for (auto language : {Language::English, Language::Arabic}) {
      GameFramework::Localization::LocalizationData table;
      for (auto it = english.begin(); it != english.end(); ++it)
        table.TextMap().emplace(it.key(), it.value().get<std::string>());
      localization->UpdateLocalizationData(language, std::move(table));
    }

    storageSystem = std::make_unique<GameFramework::Storage::StorageSystem>();
    user = std::make_unique<Lorvane::Storage::StorageDatas::UserDataContainer>();
    application = std::make_unique<Lorvane::Storage::StorageDatas::ApplicationDataContainer>();
    // Install receives raw pointers, so both containers have to outlive their use; TearDown
    // installs null before it frees them.
    Lorvane::Game::UserRecords::Install(user.get(), application.get());
    registry.gameSystemManager = std::make_shared<Lorvane::Game::GameSystemManager>();
    registry.gameSystemManager->Initialize();
    registry.playerManager = std::make_shared<Lorvane::Player::PlayerManager>();
    registry.strategyManager = std::make_shared<Lorvane::Strategy::StrategyManager>();
    registry.uiSystemManager = std::make_shared<Lorvane::UI::UISystemManager>();
    // The registry is installed by address and is already filled with all four managers, though
    // the interface manager is initialised only once the layers exist.
    Lorvane::SystemManager::Install(&registry);
    // Each valid Normal index from 0 to 39 yields the same level object. The lambda takes its
    // address when called, so filling `normalLevel` a few lines later is early enough.
    Game().SetLevelSource([this](auto, GameMode mode, int index, const Lorvane::Core::Level*& out) {
      out = mode == GameMode::Normal && index >= 0 && index < 40 ? &normalLevel : nullptr;
      return out != nullptr;
    });
    normalLevel = MakeLevel(0);
    // 120 questions at three per level make 40 levels, and at four levels per chapter 10 chapters.
    collection = MakeCollection(120);
    Player().Initialize();
    Strategy().Initialize();
    // Only English has questions; other languages get an empty pointer. Both links are in place
    // before InitializeContrast runs.
    Daily().links.normalCollection = [this](Language l) {
      return l == Language::English ? collection : std::shared_ptr<const Lorvane::Core::Collection>();
    };
    Daily().links.loadChallengeLevel = [](Language, std::string& text) {
      text = "[]";
      return true;
    };
    Strategy().InitializeContrast();
    // Levels count from 0 here while the label counts from 1: the value 12 is shown as "Level 13"
    // and starts level index 12.
    Player().GetLevelData(GameMode::Normal).unlockLevel = 12;
    Player().GetLevelData(GameMode::Normal).currentLevel = 12;

    Engine::Node& root = Root("Main");
    std::vector<Engine::TemplateError> errors;
    // A failed assertion leaves SetUp at once and the test body is skipped, but TearDown still
    // runs, so it has to cope with a half-built fixture.
    ASSERT_NE(Engine::Template::Instantiate("Lorvane/Templates/Layers/GameLayer", root, errors), nullptr)
        << (errors.empty() ? "" : errors[0].ToString());
    if (auto* layers = Lorvane::UI::View::GameLayerController::Instance(); layers && layers->AnimationLayer()) {
      auto& node = layers->AnimationLayer()->AddChild("GemSpawner");
      node.rectTransform().Stretch();
      // Stays null when there is no animation layer, so a test that needs flying gems checks it
      // first.
      spawner = &node.AddComponent<Lorvane::GemSpawner>();
    }
    Views().SetViewLoader(TestSupport::LoadViewOrStandIn);
    registry.uiSystemManager->Initialize();
    Tick();  // the first clock event sets up this month's calendar
  }

  // The scene goes first, while the managers and links its components may use are still there. The
  // registry is uninstalled before its managers are freed, and they go in the reverse order of
  // their creation. The links must be emptied here because their lambdas capture this fixture and
  // would otherwise outlive it.
  void TearDown() override {
    Engine::Scene::Current().Clear();
    Lorvane::GemSpawner::ResetInstance();
    Engine::TweenManager::KillAll();
    Lorvane::Screens::ScreenLinks::Reset();
    Lorvane::SystemManager::Install(nullptr);
    registry.uiSystemManager.reset();
    registry.strategyManager.reset();
    registry.playerManager.reset();
    registry.gameSystemManager.reset();
    Lorvane::Game::UserRecords::Install(nullptr, nullptr);
    user.reset();
    application.reset();
    storageSystem.reset();
    Lorvane::Game::GameplayLinks::Reset();
    Lorvane::UI::UILinks::Current() = {};
    Lorvane::Platform::Settings::Clear();
    localization.reset();
    Engine::Resources::SetRoot("assets");
    UiTest::TearDown();
    Engine::Clock::UseSystemClock();
    Engine::Prefs::Close();
  }

  Lorvane::UI::View::ViewElementSystem& Views() { return registry.uiSystemManager->View(); }
  Lorvane::Player::PlayerManager& Player() { return *registry.playerManager; }
  Lorvane::Strategy::StrategyManager& Strategy() { return *registry.strategyManager; }
  Lorvane::Strategy::DailyChallenge::DailyChallengeManager& Daily() { return Strategy().DailyChallenge(); }
  Lorvane::Game::GameManager& Game() { return registry.gameSystemManager->Game(); }
  MonthInfo& Month() { return Daily().GetMonthInfo(); }

  // The feature clock catches up with the wall clock, as once per frame in the game.
  void Tick() { Strategy().UpdateStrategyTime(); }
  // Setting the wall clock alone leaves the feature clock behind until the next Tick. A test that
  // uses Clock::Advance therefore has to call Tick itself.
  void SetClock(DateTime local) {
    Engine::Clock::Set(local);
    Tick();
  }
  // Completes the challenge on `days` of the feature clock's month.
  void CompleteDays(const std::vector<int>& days) {
    // Year and month come from the feature clock, so SetClock has to come first. After
    // SetClock(Local(2026, 3, 20)), day 5 is completed as 5 March 2026 at 12:00. Days are not
    // checked against the month's length.
    const DateTime now = Strategy().StrategyTime();
    for (int d : days) Daily().CompleteChallenge(Local(now.Year(), now.Month(), d, 12));
  }
  // Both ends are included: Range(1, 5) gives five days. It is empty when `from` is greater than
  // `to`.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int d = from; d <= to; ++d) v.push_back(d);
    return v;
  }

  // Returns null if the current view is not the calendar; the expectations report this but do not
  // stop the test. The pointer is good only while this calendar is open, so call Open again after
  // closing it.
  Calendar* Open() {
    EXPECT_TRUE(Views().EnterView(ViewType::Calendar, false, {}));
    auto* c = dynamic_cast<Calendar*>(Views().CurrentViewElementController());
    EXPECT_NE(c, nullptr);
    Settle();
    return c;
  }
  // Enough frames for the box animation and every 0.25 s animation to end.
  static void Settle() { Frames(40); }
  // Counts 60 frames to the second and rounds to the nearest frame: 0.33 s is 19.8 frames and runs
  // 20, where a plain cast would run 19.
  static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // The text a node shows; "" when it has none.
  static std::string TextOf(Engine::Node& root, const std::string& path) {
    Engine::Node* n = root.Find(path);
    auto* t = n ? n->GetComponent<Engine::Text>() : nullptr;
    return t ? t->text() : "";
  }
  // An index out of range throws, and so does a negative one, since the cast turns it into a huge
  // number.
  static Lorvane::UI::Calendar::GiftBox& Gift(Calendar& c, int i) { return *c.giftBoxes.at(static_cast<std::size_t>(i)); }
  std::vector<State> GiftStates() {
    std::vector<State> s;
    for (const auto& g : Month().collectInfos) s.push_back(g.state);
    return s;
  }
  // A claimed gift sits in the cache until its gems land and then moves to the balance. The sum is
  // the same before and after landing, so it shows whether anything was paid without waiting.
  int Gems() { return Player().GemBalance() + Player().GemCache(); }

  // Three questions numbered from `first`, each with the right option in front of three wrong
  // ones.
  static Lorvane::Core::Level MakeLevel(int first) {
    Lorvane::Core::Level level;
    for (int q = 0; q < 3; ++q) {
      auto question = std::make_shared<Lorvane::Core::CommonQuestion>();
      question->SetText("Question " + std::to_string(first + q));
      question->Options().push_back(std::make_shared<Lorvane::Core::Option>(true, std::vector<std::string>{"Right"}));
      for (int w = 1; w <= 3; ++w)
        question->Options().push_back(
            std::make_shared<Lorvane::Core::Option>(false, std::vector<std::string>{"Wrong " + std::to_string(w)}));
      level.Questions().push_back(question);
    }
    return level;
  }
  // `count` questions, three per level, four levels per chapter.
  static std::shared_ptr<Lorvane::Core::Collection> MakeCollection(int count) {
    // A count that is not a multiple of three is rounded up to whole levels: 4 gives two levels
    // with six questions. Index 0 opens the first chapter, so back() has one to return.
    auto c = std::make_shared<Lorvane::Core::Collection>();
    for (int i = 0; i < count; i += 3) {
      if (i % 12 == 0) c->Chapters().emplace_back();
      c->Chapters().back().Levels().push_back(MakeLevel(i));
    }
    return c;
  }

  nlohmann::json english;
  std::unique_ptr<Lorvane::Localization::LocalizationSystem> localization;
  Lorvane::SystemManager registry;
  Lorvane::GemSpawner* spawner = nullptr;
  Lorvane::Core::Level normalLevel;
  std::shared_ptr<Lorvane::Core::Collection> collection;
  // Each view asked for through the changeView link, in order; tests clear it between steps.
  std::vector<ViewType> changedTo;

 private:
  std::unique_ptr<GameFramework::Storage::StorageSystem> storageSystem;
  std::unique_ptr<Lorvane::Storage::StorageDatas::UserDataContainer> user;
  std::unique_ptr<Lorvane::Storage::StorageDatas::ApplicationDataContainer> application;
};
