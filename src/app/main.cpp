// lorvane: the game. Command line, wiring, nothing else.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/component_setup.h"
#include "app/game_scene.h"
#include "app/system_manager_setup.h"
#include "content/core/safety_utils.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/debug.h"
#include "engine/paths.h"
#include "engine/pointer_input.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/script_driver.h"
#include "engine/template.h"
#include "frame/log_manager.h"
#include "screens/autoplay/autoplay.h"
#include "screens/dialogs/dialog_links.h"
#include "screens/result/result_script_commands.h"
#include "storage/storage_system.h"
#include "screens/screen_links.h"
#include "screens/screen_script_commands.h"
#include "services/ads/local_reward_video.h"
#include "ui/view_script_commands.h"
#include "platform/settings.h"

#ifndef LORVANE_VERSION
// Used only when the build does not define the macro itself; the same holds for the assets folder
// below.
#define LORVANE_VERSION "0.0.0"
#endif
#ifndef LORVANE_DEFAULT_ASSETS
#define LORVANE_DEFAULT_ASSETS "assets"
#endif


int main(int argc, char** argv) {
  using namespace Lorvane;
  const auto parsed = App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // Exit code 2 marks a command line that cannot be used, 1 a failure of the surroundings such as
  // folder, store or window. Errors, --help and --version all return before the data folder is
  // touched.
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "lorvane: %s\nTry 'lorvane --help' for the options.\n", parsed.error.c_str());
    return 2;
  }
  const App::CommandLine& o = parsed.options;
  if (o.help) {
    std::fputs(App::UsageText().c_str(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("lorvane %s\n", LORVANE_VERSION);
    return 0;
  }

  GameFramework::LogManager::InstallEngineSink();
  GameFramework::LogManager::SetEcho(o.verbose);
  Engine::Paths::SetDataDir(o.dataDir.empty() ? Engine::Paths::DefaultDataDir() : std::filesystem::path(o.dataDir));
  std::string error;
  // Must come before the store is opened, because prefs.db lies inside this folder.
  if (!Engine::Paths::EnsureDataDir(&error)) {
    std::fprintf(stderr, "lorvane: cannot use the data folder %s\n", error.c_str());
    return 1;
  }
  // Two games on one data folder would overwrite each other's progress.
  const auto store = Engine::Prefs::Open(Engine::Paths::DataDir() / "prefs.db");
  if (!store.ok()) {
    std::fprintf(stderr, "lorvane: %s\n", store.message.c_str());
    return 1;
  }
  // Recovered passes the ok() check above, so the player is told and the game carries on.
  if (store.status == Engine::Prefs::OpenStatus::Recovered)
    std::fprintf(stderr, "lorvane: %s\n", store.message.c_str());
  // Has to precede the settings, whose first file is looked up under Resources::Root().
  Engine::Resources::SetRoot(o.assetsDir.empty() ? LORVANE_DEFAULT_ASSETS : o.assetsDir);
  // Failure here is not fatal: the reads below each pass a fallback value, so start-up goes on
  // with those.
  if (!Platform::Settings::Load(Engine::Resources::Root() / "settings.json", Engine::Paths::DataDir() / "settings.json",
                                &error))
    std::fprintf(stderr, "lorvane: settings ignored: %s\n", error.c_str());
  GameFramework::LogManager::SetDebugEnabled(Platform::Settings::GetBool("debug_log", false));
  // With no secret_key setting the current key is passed back in and nothing changes. Set before
  // the scene is built, because level files only decipher with the key they were packed with.
  Core::SafetyUtils::SetSecretKey(Platform::Settings::GetString("secret_key", Core::SafetyUtils::SecretKey()));
  // Seeded before any scene object exists, so that draws made during start-up follow the seed too.
  if (o.seed) Engine::Random::Seed(*o.seed);
  // The parsed value is dereferenced unchecked, which relies on ParseCommandLine having turned
  // away a malformed --now.
  if (o.now) Engine::Clock::Set(*Engine::DateTime::Parse(*o.now));
  // The language name is judged here and not by the parser, yet it ends with the same code 2 as
  // other bad options.
  if (o.language && !App::SetLanguageOverride(*o.language)) {
    std::fprintf(stderr, "lorvane: --language: '%s' is not a language\nTry 'lorvane --help' for the options.\n",
                 o.language->c_str());
    return 2;
  }

  Engine::ApplicationOptions appOptions;
  appOptions.headless = o.headless;
  appOptions.windowWidth = o.windowWidth;
  appOptions.windowHeight = o.windowHeight;
  appOptions.maxFrames = o.frames;
  Engine::Application app(appOptions);
  if (!app.Open()) {
    std::fprintf(stderr, "lorvane: could not open the game window (try --headless)\n");
    return 1;
  }
  // Declared after the application so they are destroyed first.
  Engine::Renderer renderer(app);
  Engine::PointerInput pointer(app);
  // Templates refer to components by name, so this must run before the demo or the game layer is
  // instantiated below.
  App::RegisterComponents();
  Engine::ScriptDriver script;
  // These four add their commands to one driver before a script is loaded, so a single script can
  // mix commands from all of them.
  UI::ViewScriptCommands::Register(script);
  Screens::ScreenScriptCommands::Register(script);
  Screens::ResultScriptCommands::Register(script);
  Screens::Autoplay::Register(script);
  // Records reach the store on the storage's timed pass; a script reading a
  // pref first writes what is pending so it sees the game's current state.
  script.SetPrefReader([](const std::string& key) -> std::optional<std::string> {
    // Without a system manager or its storage there is nothing pending to write, and the store is
    // read as it stands.
    if (auto* r = SystemManager::Current(); r && r->storageSystem) r->storageSystem->SaveStorageData();
    // An absent key gives nullopt, which lets a script tell it apart from a key holding an empty
    // string.
    if (!Engine::Prefs::HasKey(key)) return std::nullopt;
    return Engine::Prefs::GetString(key);
  });
  // Rewarded videos: the local stand-in shows an overlay for a simulated watch.
  Ads::LocalRewardVideo rewardVideo;
  // Installs a pointer to a local of main, which is still alive during app.Run() and the final
  // scene Clear().
  Ads::RewardVideo::Install(&rewardVideo);
  Screens::ScreenLinks::Current().showRewardedVideo = [](std::function<void(bool)> done) {
    Ads::RewardVideo::Show(Ads::RewardRequestSource::GameIcon, std::move(done));
  };
  // The support mail names the build the player runs.
  Screens::DialogLinks::Current().appVersion = [] { return std::string(LORVANE_VERSION); };
  // A script file wins if --autoplay is given as well. Autoplay is itself a generated script, sent
  // through the same driver; either way a load error ends the program before a scene is built.
  if (o.script) {
    std::string scriptError;
    if (!script.LoadFile(*o.script, scriptError)) {
      std::fprintf(stderr, "%s\n", scriptError.c_str());
      return Engine::ScriptDriver::kExitBadScript;
    }
    script.Attach(app);
  } else if (o.autoplay) {
    std::string scriptError;
    if (!script.Load(Screens::Autoplay::Script(*o.autoplay, o.autoplayAccuracy), scriptError)) {
      std::fprintf(stderr, "%s\n", scriptError.c_str());
      return Engine::ScriptDriver::kExitBadScript;
    }
    script.Attach(app);
  }
  if (o.demo) {
    std::vector<Engine::TemplateError> errors;
    auto demo = Engine::Resources::Load<Engine::Template>("Lorvane/Templates/Demo/Demo");
    auto root = demo ? demo->Instantiate(errors) : nullptr;
    // Null both when the template is missing and when it fails to instantiate.
    if (!root) {
      std::fprintf(stderr, "lorvane: the demo screen could not be built\n");
      return 1;
    }
    Engine::Scene::Current().AddRoot(std::move(root));
  } else {
    MainController::Settings settings;
    // Without the option the code is 1 on each start, so such runs do not look like an upgrade
    // from one another.
    settings.platformVersionCode = o.versionCode.value_or(1);
    App::BuildGameScene(settings);
  }
  int code = app.Run();
  // Taken after the loop has ended, while the renderer still exists. A failed write turns only a 0
  // into 1; a non-zero code from the run is kept, as it says more about what went wrong.
  if (o.screenshot && !renderer.SaveScreenshot(*o.screenshot)) {
    std::fprintf(stderr, "lorvane: could not write the screenshot %s\n", o.screenshot->c_str());
    if (code == 0) code = 1;
  }
  // The game's objects go while the window, renderer and store they use are
  // still there, not among the static destructors after main returns.
  Engine::Scene::Current().Clear();
  return code;
}
