/*
 * Gives each test a fresh interface and takes it down again, with helpers that add levels, play
 * one, open a view and run frames until it is still. SetUp first points the game's link callbacks
 * at the fixture, then makes storage, records, managers, layers and the video. TearDown empties
 * the scene before it releases what the views were built on. A typical test calls AddNormalLevels,
 * Play, Open and Reveal in that order, because Play needs a level to start and Reveal waits for a
 * screen that is already open.
 */
#pragma once
// The result screens in a whole interface: the scene's layers, the real
// view system loading the real templates (a throw-away dialog stands in for
// views whose templates do not exist yet, such as the shop), and a registry
// with records, player, strategy and game on the in-memory store.
#include <fstream>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/prefs.h"
#include "engine/tween_manager.h"
#include "frame/log_manager.h"
#include "gameplay/player_manager.h"
#include "gameplay/user_records.h"
#include "progression/strategy/strategy_manager.h"
#include "progression/winning_streak/winning_streak_manager.h"
#include "result_fixture.h"
#include "localization/framework/text_format.h"
#include "screens/register_screens.h"
#include "screens/screen_utility.h"
#include "screens/result/result_links.h"
#include "screens/result/result_view_controller.h"
#include "services/ads/local_reward_video.h"
#include "services/ads/reward_video_button.h"
#include "ui/button_controller.h"
#include "services/ads/reward_video_overlay.h"
#include "storage/framework/storage_system.h"
#include "storage/storage_datas/winning_streak_data.h"
#include "storage/storage_datas/application_data_container.h"
#include "storage/storage_datas/user_data_container.h"
#include "storage/storage_system.h"
#include "support/stand_in_views.h"
#include "ui/float_ui_layer_controller.h"
#include "ui/toast.h"
#include "ui/ui_system_manager.h"
#include "ui/view/view_element_controller.h"
#include "ui/view/view_element_settings.h"
#include "ui/view/view_element_system.h"

class ScreenTest : public ResultTest {
 protected:
  using ViewType = Lorvane::UI::View::ViewType;
  using Language = GameFramework::Localization::Language;

  void SetUp() override {
    // Closed here and again at the end of TearDown, so that no open store is carried from one test
    // into the next.
    Engine::Prefs::Close();
    ResultTest::SetUp();
    // A fixed moment keeps everything that reads this clock the same on every run; TearDown gives
    // the system clock back.
    Engine::Clock::Set(Engine::DateTime::FromCivil(2026, 3, 4, 10, 0, 0, 0, Engine::DateTimeKind::Utc));
    GameFramework::LogManager::Clear();
    Lorvane::Screens::ResultLinks::Reset();
    Lorvane::Screens::RegisterScreens();
    auto& links = Lorvane::Game::GameplayLinks::Current();
    links.currentLanguage = [] { return Language::English; };
    // The counts are read through `this` at each call, so a test may change normalCount or
    // riddlesCount after SetUp. Modes other than Riddles get normalCount.
    links.levelCount = [this](Language, GameMode mode) { return mode == GameMode::Riddles ? riddlesCount : normalCount; };
    // The result screens alone: the game screen is not opened (the tests
    // open the result views the game screen would), every other view is.
    links.changeView = [](ViewType type, bool immediate, const std::string& style) {
      if (type != ViewType::Game) Lorvane::Screens::ScreenUtility::ChangeView(type, immediate, style);
    };
    // The English table, as the localization system would give it.
    english = nlohmann::json::parse(std::ifstream(std::filesystem::path(LORVANE_SOURCE_DIR) /
                                                  "assets/Lorvane/Localizations/Texts/English.json"))["localization"];
    // A key the table lacks comes back as the key itself, so a missing text is visible in a failed
    // comparison instead of being empty.
    Lorvane::UI::UILinks::Current().localizeText = [this](const std::string& key, const std::vector<std::string>& values) {
      const std::string text = english.contains(key) ? english[key].get<std::string>() : key;
      return GameFramework::Localization::TextFormat::Format(text, values);
    };

    storageSystem = std::make_unique<GameFramework::Storage::StorageSystem>();
    user = std::make_unique<Lorvane::Storage::StorageDatas::UserDataContainer>();
    application = std::make_unique<Lorvane::Storage::StorageDatas::ApplicationDataContainer>();
    // Only bare pointers are handed over and the fixture keeps ownership. The managers are
    // initialized after this, with the records already in place.
    Lorvane::Game::UserRecords::Install(user.get(), application.get());
    registry.playerManager = std::make_shared<Lorvane::Player::PlayerManager>();
    registry.strategyManager = std::make_shared<Lorvane::Strategy::StrategyManager>();
    registry.uiSystemManager = std::make_shared<Lorvane::UI::UISystemManager>();
    Player().Initialize();
    Strategy().Initialize();
    Strategy().InitializeContrast();

    Engine::Node& root = Root("Main");
    std::vector<Engine::TemplateError> errors;
    // A failure here leaves SetUp at once: gtest then skips the test body but still runs TearDown,
    // which must therefore cope with a half-built fixture.
    ASSERT_NE(Engine::Template::Instantiate("Lorvane/Templates/Layers/GameLayer", root, errors), nullptr)
        << (errors.empty() ? "" : errors[0].ToString());
    // Set before Initialize, so that views loaded from then on already go through this loader.
    Views().SetViewLoader(TestSupport::LoadViewOrStandIn);
    registry.uiSystemManager->Initialize();
    video.SetOverlayParent([] {
      Engine::Node& top = Engine::Scene::Current().CreateRoot("Video");
      top.rectTransform().Stretch();
      return &top;
    });
    Lorvane::Ads::RewardVideo::Install(&video);
  }

  void TearDown() override {
    // The nodes go first, while the managers and records their controllers may use still exist.
    Engine::Scene::Current().Clear();
    Engine::TweenManager::KillAll();
    Lorvane::Ads::RewardVideo::Install(nullptr);
    Lorvane::Screens::ResultLinks::Reset();
    Lorvane::SystemManager::Install(nullptr);
    registry.uiSystemManager.reset();
    registry.strategyManager.reset();
    registry.playerManager.reset();
    // The pointers are withdrawn before the containers they point to are freed.
    Lorvane::Game::UserRecords::Install(nullptr, nullptr);
    user.reset();
    application.reset();
    storageSystem.reset();
    ResultTest::TearDown();
    Engine::Clock::UseSystemClock();
    Engine::Prefs::Close();
  }

  // These accessors dereference the registry's pointers, so they are valid only between SetUp
  // making the managers and TearDown resetting them.
  Lorvane::UI::View::ViewElementSystem& Views() { return registry.uiSystemManager->View(); }
  Lorvane::Player::PlayerManager& Player() { return *registry.playerManager; }
  Lorvane::Strategy::StrategyManager& Strategy() { return *registry.strategyManager; }
  Lorvane::Strategy::WinningStreak::WinningStreakManager& Streak() { return Strategy().WinningStreak(); }

  // Normal levels whose questions each have one blank: "Q<i>.<q> is {0}." with answer "A<i>.<q>".
  void AddNormalLevels(int count) {
    // Level 1, question 2 reads "Q1.2 is {0}." with the right option "A1.2" first, followed by the
    // wrong ones W1 to W3.
    for (int i = 0; i < count; ++i) {
      Lorvane::Core::Level level;
      for (int q = 0; q < 3; ++q) {
        auto question = std::make_shared<Lorvane::Core::CommonQuestion>();
        const std::string id = std::to_string(i) + "." + std::to_string(q);
        question->SetText("Q" + id + " is {0}.");
        question->Options().push_back(std::make_shared<Lorvane::Core::Option>(true, std::vector<std::string>{"A" + id}));
        for (int w = 1; w <= 3; ++w)
          question->Options().push_back(
              std::make_shared<Lorvane::Core::Option>(false, std::vector<std::string>{"W" + std::to_string(w)}));
        level.Questions().push_back(question);
      }
      // Levels are keyed by mode and index, so a second call replaces the earlier levels instead
      // of adding after them.
      levels[{GameMode::Normal, i}] = level;
    }
  }

  // Plays the current level of `mode` to its end: right answers, and a wrong
  // one at `wrongAt` (-1 for none).
  void Play(GameMode mode, int wrongAt = -1) {
    // A failed assertion returns from Play only; the calling test goes on.
    ASSERT_TRUE(Game().StartGame(mode, Player().GetCurrentLevel(mode), 0, false, true));
    const int count = static_cast<int>(Game().CurrentLevel()->Questions().size());
    // With -1 no question index matches, so each answer is right. With 1 the second answer is
    // wrong, and later ones are given only if the game is still playing.
    for (int q = 0; q < count && Game().IsPlaying(); ++q) Game().SelectOption(q != wrongAt);
  }

  // Returns null when the view on top is not a C. The checks do not stop the test, so callers
  // assert on the result before using it.
  template <class C>
  C* Open(ViewType type, const std::string& style = {}) {
    EXPECT_TRUE(Views().EnterView(type, false, style)) << Lorvane::UI::View::ToString(type) << "-" << style;
    auto* c = dynamic_cast<C*>(Views().CurrentViewElementController());
    EXPECT_NE(c, nullptr);
    return c;
  }
  ViewType Top() { return Views().CurrentViewType(); }
  // Runs the frames until no result screen reveals anything any more.
  void Reveal(int maxFrames = 900) {
    // The cap of 900 frames, 15 seconds at 60 a second, keeps a screen that stays busy from
    // hanging the test.
    for (int i = 0; i < maxFrames && Lorvane::Screens::ResultViewController::AnyBusy(); ++i) Frame();
    Settle();
  }
  // Game time, frame by frame.
  static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Watches the video on screen to its end.
  void WatchVideo() {
    ASSERT_TRUE(video.IsShowing());
    // The extra 0.1 s, six frames, carries the clock past the end despite rounding.
    Wait(video.WatchSeconds() + 0.1f);
    Settle();
  }
  // An active node is not enough: its visible element must also have reached Shown, so any other
  // state counts as not active.
  static bool Active(const Engine::Handle<GameFramework::UI::UIElementController>& e) {
    return e && e->node().activeInHierarchy() && e->VisibleElement() &&
           e->VisibleElement()->VisibleState() == GameFramework::UI::VisibleElementState::Shown;
  }
  // Invokes the click handlers directly, without sending a pointer press through the event system.
  static void Tap(const Engine::Handle<Lorvane::UI::ButtonController>& b) {
    ASSERT_TRUE(b);
    b->OnClick().Invoke();
  }
  static void Tap(const Engine::Handle<Lorvane::Ads::RewardVideoButton>& b) {
    ASSERT_TRUE(b);
    b->Click();
  }

  nlohmann::json english;
  int normalCount = 40;
  int riddlesCount = 12;
  // Installed by address in SetUp, so TearDown must uninstall it before the fixture goes.
  Lorvane::Ads::LocalRewardVideo video;

 private:
  std::unique_ptr<GameFramework::Storage::StorageSystem> storageSystem;
  std::unique_ptr<Lorvane::Storage::StorageDatas::UserDataContainer> user;
  std::unique_ptr<Lorvane::Storage::StorageDatas::ApplicationDataContainer> application;
};
