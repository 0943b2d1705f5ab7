/*
 * Plays one scripted run of the game inside the test process and hands back its exit code, its
 * output and the views it showed. RunGame clears the process-wide state, opens the store in the
 * given folder, registers component types and script commands, then builds the scene and steps the
 * application. The interface is wired from the main controller's initialized event, because it
 * needs the managers the registry holds by then. Singletons, links and the view connection outlive
 * a single call, so ResetProcess has to run around each game.
 */
#include "support/screen_game.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "app/game_scene.h"
#include "app/main_controller.h"
#include "content/configure/configure_manager.h"
#include "content/core/safety_utils.h"
#include "engine/application.h"
#include "engine/builtin_components.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/paths.h"
#include "engine/pointer_input.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/script_driver.h"
#include "engine/template.h"
#include "engine/time.h"
#include "frame/application_controller.h"
#include "frame/event_controller.h"
#include "frame/system_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/gem_spawner.h"
#include "gameplay/player_manager.h"
#include "localization/localization_components.h"
#include "localization/localization_system.h"
#include "platform/settings.h"
#include "storage/storage_system.h"
#include "screens/autoplay/autoplay.h"
#include "screens/game/game_texts.h"
#include "screens/home/home_view_controller.h"
#include "screens/register_screens.h"
#include "screens/result/result_screens.h"
#include "screens/screen_links.h"
#include "screens/screen_script_commands.h"
#include "ui/float_ui_layer_controller.h"
#include "ui/toast.h"
#include "ui/ui_components.h"
#include "ui/ui_links.h"
#include "ui/ui_system_manager.h"
#include "ui/view/game_layer_controller.h"
#include "ui/view/view_element_settings.h"
#include "ui/view_script_commands.h"

namespace ScreenTest {

namespace {

// Kept at file level so that ResetProcess can drop it: the connected handler writes into the
// `views` of one run's Result and must not outlast that run.
Engine::Connection viewConnection;

// A gem that can be seen flying (the spawner flies bare nodes otherwise).
std::shared_ptr<Engine::Template> GemTemplate() {
  return Engine::Template::FromJson("Gem", nlohmann::json::parse(R"({
    "name": "Gem", "rect": {"size": [72, 72]},
    "components": [{"type": "Image", "sprite": "Lorvane/Sprites/Icons/gem", "raycastTarget": false}]})"));
}

// The interface half of start-up, in the order the registry builds it:
// localization, then the view system, then the loading view.
void WireInterface(Lorvane::MainController& main, std::vector<std::string>& views) {
  using namespace Lorvane;
  // Pieces the registry or the links already have are left alone; only empty ones are filled in
  // below.
  auto* registry = SystemManager::Current();
  // What the composition root does not (yet) wire is wired here the same way.
  const bool ownInterface = !registry->uiSystemManager;
  // The registry's gameSystemManager must exist here, since the localization is given the address
  // of its level collection. The language is initialised before the system is published in the
  // registry.
  if (!registry->localizationSystem) {
    auto localization = Localization::LocalizationSystem::Create(registry->Configure().Config()->Localization());
    localization->SetLevelCollectionManager(&registry->gameSystemManager->Level());
    localization->InitLanguage();
    registry->localizationSystem = localization;
  }

  auto& ui = UI::UILinks::Current();
  auto* player = registry->playerManager.get();
  // The balance getter and its change event are set as a pair, so testing the getter is enough.
  // Both point into the registry's player manager and hold for this run only; ResetProcess empties
  // the links.
  if (!ui.gemBalance) {
    ui.gemBalance = [player] { return player->GemBalance(); };
    ui.gemBalanceChanged = &player->OnGemBalanceChanged();
  }
  if (!ui.localizeText)
    ui.localizeText = [](const std::string& key, const std::vector<std::string>& values) {
      return Screens::GameTexts::Text(key, values);
    };
  auto& play = Game::GameplayLinks::Current();
  if (!play.gemCounterPosition)
    play.gemCounterPosition = [] {
      // Both singletons are looked up on each call, not captured, and a missing one gives the zero
      // vector. The counter's centre goes from world space into the spawner's own space, the one
      // its child gems are placed in.
      auto* floatUI = UI::FloatUILayerController::Instance();
      auto* spawner = GemSpawner::Instance();
      if (!floatUI || !spawner || !floatUI->GemTransform()) return Engine::Vector2{};
      return spawner->node().rectTransform().WorldToLocal(floatUI->GemTransform()->rectTransform().worldRect().center());
    };

  // The flag was taken before this block because the block itself fills uiSystemManager; testing
  // the pointer again further down would skip the loading view.
  if (ownInterface) {
    registry->uiSystemManager = std::make_shared<UI::UISystemManager>();
    registry->uiSystemManager->Initialize();
    registry->uiSystemManager->View().Initialize(main.OnGetKeyEscapeDown());
  }
  // Connected before ShowLoadingView, so that "Loading" is the first entry when the interface is
  // made here. With an interface the registry made, only changes from this point on are recorded.
  viewConnection = registry->uiSystemManager->View().OnViewChanged().Connect(
      [&views](GameFramework::UI::View::ViewElementSystem&,
               const GameFramework::UI::View::ViewElementSystem::ViewChange& change) {
        // A change that leaves no next view adds nothing, nor does a view whose settings are of
        // another type.
        if (!change.next) return;
        if (auto* s = dynamic_cast<UI::View::ViewElementSettings*>(change.next->Settings()))
          views.emplace_back(UI::View::ToString(s->viewType));
      });
  if (ownInterface) registry->uiSystemManager->ShowLoadingView();
  // The counter read its balance when the interface started, maybe before the link.
  if (auto* floatUI = UI::FloatUILayerController::Instance()) floatUI->SetGemCount(player->GemBalance());
}

// The layers (when the scene has none yet) and a gem spawner (when none).
void BuildInterface() {
  using namespace Lorvane;
  if (!UI::View::GameLayerController::Instance()) {
    auto& root = Engine::Scene::Current().CreateRoot("Interface");
    root.rectTransform().Stretch();
    std::vector<Engine::TemplateError> errors;
    Engine::Node* layers = Engine::Template::Instantiate("Lorvane/Templates/Layers/GameLayer", root, errors);
    ASSERT_NE(layers, nullptr) << (errors.empty() ? "" : errors[0].ToString());
  }
  if (GemSpawner::Instance()) return;
  // Relies on the layers made above. ASSERT_NE returns from this function on failure, so a missing
  // layer template never gets as far as this dereference.
  auto* animation = UI::View::GameLayerController::Instance()->AnimationLayer();
  auto& spawnerNode = animation->AddChild("GemSpawner");
  spawnerNode.rectTransform().Stretch();
  spawnerNode.AddComponent<GemSpawner>().SetGemTemplate(GemTemplate());
}

void ResetProcess() {
  // Goes first, so that clearing the scene cannot report view changes to a run that is over.
  viewConnection = {};
  Engine::Scene::Current().Clear();
  Lorvane::GemSpawner::ResetInstance();
  Lorvane::UI::View::GameLayerController::ResetInstance();
  Lorvane::UI::FloatUILayerController::ResetInstance();
  Lorvane::UI::Toast::ResetInstance();
  Lorvane::MainController::ResetInstance();
  GameFramework::ApplicationController::ResetInstance();
  Lorvane::Event::EventController::ResetInstance();
  Lorvane::SystemManager::Install(nullptr);
  Lorvane::Game::GameplayLinks::Reset();
  Lorvane::Screens::ScreenLinks::Reset();
  Lorvane::UI::UILinks::Current() = {};
  Lorvane::Screens::HomeViewController::SetFirstEnter(true);
  Engine::Input::Reset();
  Engine::Time::Reset();
  // Undoes a fixed time set by an earlier run; a run with an empty `now` would otherwise inherit
  // it.
  Engine::Clock::UseSystemClock();
}

// Every data folder a test made goes when the test process ends, so runs of
// the suite do not pile copies of the game's files up in the temp folder.
class DataDirs {
 public:
  ~DataDirs() {
    std::error_code ignored;
    // The error_code overload does not throw on a folder that cannot be removed, so the loop goes
    // on to the next one and nothing escapes the destructor.
    for (const auto& dir : dirs_) std::filesystem::remove_all(dir, ignored);
  }
  void Keep(const std::filesystem::path& dir) {
    if (std::find(dirs_.begin(), dirs_.end(), dir) == dirs_.end()) dirs_.push_back(dir);
  }

 private:
  std::vector<std::filesystem::path> dirs_;
};

}  // namespace

// The process id keeps test processes running side by side apart: "home" in process 4242 gives
// lorvane-screen-home-4242. The same name in the same process gives the same path, emptied again,
// so a test that continues a saved game must reuse the returned path instead of calling this
// twice.
std::filesystem::path FreshDataDir(const std::string& name) {
  static DataDirs made;
  auto dir = std::filesystem::temp_directory_path() / ("lorvane-screen-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  made.Keep(dir);
  return dir;
}

// `dataDir` is not emptied here, so a second run on the same folder starts from what the first one
// stored.
Result RunGame(const std::string& scriptText, const std::filesystem::path& dataDir, const Options& options) {
  Result result;
  ResetProcess();
  Engine::Paths::SetDataDir(dataDir);
  Engine::Paths::EnsureDataDir();
  const auto store = Engine::Prefs::Open(dataDir / "prefs.db");
  EXPECT_TRUE(store.ok()) << store.message;
  Engine::Resources::SetRoot(LORVANE_ASSETS_DIR);
  std::string error;
  Lorvane::Platform::Settings::Load(Engine::Resources::Root() / "settings.json", dataDir / "settings.json", &error);
  // Must follow Load, which supplies the value; without a "secret_key" setting the current key
  // stays.
  Lorvane::Core::SafetyUtils::SetSecretKey(
      Lorvane::Platform::Settings::GetString("secret_key", Lorvane::Core::SafetyUtils::SecretKey()));
  Engine::Random::Seed(options.seed);
  // Comes after ResetProcess, which puts the system clock back. A non-empty `now` must parse, as
  // the result is dereferenced unchecked.
  if (!options.now.empty()) Engine::Clock::Set(*Engine::DateTime::Parse(options.now));

  Engine::ApplicationOptions appOptions;
  appOptions.headless = true;
  appOptions.maxFrames = options.maxFrames;
  appOptions.windowWidth = options.windowWidth;
  appOptions.windowHeight = options.windowHeight;
  {
    Engine::Application app(appOptions);
    EXPECT_TRUE(app.Open());
    Engine::Renderer renderer(app);
    Engine::PointerInput pointer(app);
    // Templates name their components by type, such as "Image", so the types are registered before
    // any scene is built.
    Engine::RegisterBuiltinComponents();
    Lorvane::UI::RegisterUIComponents();
    Lorvane::Localization::LocalizationComponents::Register();
    Lorvane::Screens::RegisterScreens();
    Lorvane::Screens::RegisterResultScreens();

    Engine::ScriptDriver script;
    std::ostringstream out, err;
    script.SetOutput(out);
    script.SetErrorOutput(err);
    Lorvane::UI::ViewScriptCommands::Register(script);
    Lorvane::Screens::ScreenScriptCommands::Register(script);
    Lorvane::Screens::Autoplay::Register(script);
    script.RegisterCommand({"type", 1, 1, true, false, nullptr,
                            [](Engine::ScriptDriver&, const Engine::ScriptDriver::Command& c, int) {
                              Engine::Input::AddText(c.args[0]);
                              return Engine::ScriptDriver::Result::Done();
                            }});
    script.RegisterCommand({"check", 1, 1, false, false, nullptr,
                            [&options](Engine::ScriptDriver&, const Engine::ScriptDriver::Command& c, int) {
                              auto it = options.checks.find(c.args[0]);
                              // A misspelt name fails the run instead of passing silently: `check
                              // coins` without such a probe reports "expected a check coins got
                              // none".
                              if (it == options.checks.end())
                                return Engine::ScriptDriver::Result::Fail("expected a check " + c.args[0] + " got none");
                              const std::string problem = it->second();
                              return problem.empty() ? Engine::ScriptDriver::Result::Done()
                                                     : Engine::ScriptDriver::Result::Fail(problem);
                            }});
    // No scene has been built yet, so closing the store is all the clean-up this early return
    // needs.
    if (!script.Load(scriptText, error)) {
      result.exitCode = Engine::ScriptDriver::kExitBadScript;
      result.err = error;
      Engine::Prefs::Close();
      return result;
    }
    script.Attach(app);
    // Records reach the store on the storage's timed pass; a check reads what
    // the game holds now.
    script.SetPrefReader([](const std::string& key) -> std::optional<std::string> {
      // Before the registry has a storage system there is nothing to save, and the store is read
      // as it stands.
      if (auto* registry = Lorvane::SystemManager::Current(); registry && registry->storageSystem)
        registry->storageSystem->SaveStorageData();
      // Tells a missing record (nullopt) from one that holds an empty string.
      if (!Engine::Prefs::HasKey(key)) return std::nullopt;
      return Engine::Prefs::GetString(key);
    });

    Lorvane::MainController::Settings settings;
    settings.platformVersionCode = options.versionCode;
    Lorvane::App::BuildGameScene(settings);
    BuildInterface();
    auto* main = Lorvane::MainController::Instance();
    // Added before Run, so the handler is in place when the frames start, and after
    // BuildInterface, so the layers and the spawner already exist when the wiring looks for them.
    main->OnInitialized().Add([main, &result] { WireInterface(*main, result.views); });

    result.exitCode = app.Run();
    result.out = out.str();
    result.err = err.str();
    // Runs inside the block, so the scene and the singletons go while the application and renderer
    // still exist; the store closes after them.
    ResetProcess();
  }
  Engine::Prefs::Close();
  return result;
}

}  // namespace ScreenTest
