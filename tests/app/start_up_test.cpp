/*
 * Checks three parts of start-up: how the stored version codes change from launch to launch, when
 * the main controller raises its signals, and which command lines are accepted. The middle test
 * drives the process-wide scene, clock and input, so it clears the scene and resets the clock
 * before use, then resets input and clears the scene when done. Its handlers must be attached
 * before the first frame, because that frame raises the start-up signals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_scene.h"
#include "engine/resources.h"
#include "app/main_controller.h"
#include "app/version_handling.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/time.h"

using Lorvane::App::HandleVersion;
using Lorvane::App::VersionChange;

namespace {
// Gives HandleVersion the accessors it works through, backed by plain fields the test can read.
// With both codes at -1 the first call reports FirstInstall.
struct Record {
  int install = -1, current = -1, launches = 0;
  int InstallVersionCode() const { return install; }
  void SetInstallVersionCode(int v) { install = v; }
  int CurrentVersionCode() const { return current; }
  void SetCurrentVersionCode(int v) { current = v; }
  int LaunchCount() const { return launches; }
  void SetLaunchCount(int v) { launches = v; }
};
}  // namespace

// One record goes through all four calls, so every expectation depends on the calls before it.
TEST(VersionHandling, FirstSameUpgradeAndDowngrade) {
  Record r;
  EXPECT_EQ(HandleVersion(r, 7), VersionChange::FirstInstall);
  EXPECT_EQ(r.install, 7);
  EXPECT_EQ(r.current, 7);
  EXPECT_EQ(r.launches, 1);
  EXPECT_EQ(HandleVersion(r, 7), VersionChange::Same);
  EXPECT_EQ(r.launches, 2);
  EXPECT_EQ(HandleVersion(r, 9), VersionChange::Upgrade);
  EXPECT_EQ(HandleVersion(r, 8), VersionChange::Upgrade);  // a lower code counts as a change too
  // After the codes 7, 7, 9 and 8 the install code still holds the first one, the current code
  // follows the last, and each call has added one launch.
  EXPECT_EQ(r.install, 7);
  EXPECT_EQ(r.current, 8);
  EXPECT_EQ(r.launches, 4);
}

TEST(StartUp, FirstInstallBeforeInitializedAndBackKeyOnlyOnDownFrame) {
  Engine::Scene::Current().Clear();
  Engine::Time::Reset();
  // The packed assets of this build; the store is in memory (never opened).
  Engine::Resources::SetRoot(LORVANE_ASSETS_DIR);
  // The scene must be built first: it brings the controller that Instance() is dereferenced for
  // below.
  Lorvane::App::BuildGameScene(Lorvane::MainController::Settings{3});
  auto& mc = *Lorvane::MainController::Instance();
  std::vector<std::string> order;
  mc.OnFirstInstall().Add([&] { order.push_back("first"); });
  mc.OnInitialized().Add([&] { order.push_back("initialized"); });
  int backs = 0;
  mc.OnGetKeyEscapeDown().Add([&] { ++backs; });
  // EndFrame comes after Update, so a key pressed before frame() is still new when the controller
  // looks at it.
  auto frame = [] {
    Engine::Time::Advance(1.0f / 60);
    Engine::Scene::Current().Update();
    Engine::Input::EndFrame();
  };
  frame();
  // Both signals arrive within one frame, and in this order.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "initialized"}));
  Engine::Input::PressKey(Engine::Key::Escape);
  frame();
  Engine::Input::PressKey(Engine::Key::Escape);  // still held: no new press
  frame();
  frame();
  // Three frames follow the first press, but only the first of them sees Escape go down.
  EXPECT_EQ(backs, 1);
  // The key was never released, so input is reset to keep it from staying held for a later test in
  // this process.
  Engine::Input::Reset();
  Engine::Scene::Current().Clear();
}

TEST(CommandLine, ErrorsAndValues) {
  using Lorvane::App::ParseCommandLine;
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  const Case cases[] = {
      {{"--headless", "--frames", "10"}, true},
      {{"--window", "720x1280"}, true},
      {{"--now", "2026-12-23T09:00:00Z"}, true},
      {{"--frames", "0"}, false},
      {{"--frames"}, false},
      {{"--window", "big"}, false},
      {{"--now", "tomorrow"}, false},
      {{"--seed", "-1"}, false},
      {{"--wat"}, false},
  };
  // An empty error string is what marks a command line as accepted.
  for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error.empty(), c.ok) << c.args[0];
  const auto r = ParseCommandLine({"--seed", "42", "--version-code", "12", "--data-dir", "/tmp/x"});
  EXPECT_EQ(*r.options.seed, 42u);
  EXPECT_EQ(*r.options.versionCode, 12);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  // Every option of the contract is listed in the help.
  for (const char* opt : {"--help", "--version", "--data-dir", "--assets", "--headless", "--window", "--seed", "--now",
                          "--version-code", "--language", "--frames", "--script", "--screenshot", "--autoplay"})
    EXPECT_NE(Lorvane::App::UsageText().find(opt), std::string::npos) << opt;
}
