#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/renderer.h"
#include "engine/time.h"
#include "support/screen_game.h"

using ScreenTest::FreshDataDir;
using ScreenTest::RunGame;

TEST(ScreenStartUp, LoadingLeadsToHome) {
  const auto r = RunGame(R"(
expect-view Home
expect-text Level 1
expect-text Play
screenshot /tmp/lorvane-home.png
)",
                         FreshDataDir("start"));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  ASSERT_GE(r.views.size(), 2u);
  EXPECT_EQ(r.views[0], "Loading");
  EXPECT_EQ(r.views[1], "Home");
}

// From the second launch the loading screen would wait for an app-open
// ad; with no ad service none can come, so every launch reaches home after
// the intro alone: 0.5 s, the 0.5 s logo, the 0.25 s final bar.
TEST(ScreenStartUp, LaterLaunchesWaitForNoAdThatCannotCome) {
  const auto dir = FreshDataDir("relaunch");
  ScreenTest::Options options;
  options.checks["soon"] = [] {
    const double t = Engine::Time::time();
    return t < 2.0 ? std::string{} : "expected home within 2 s of game time got " + std::to_string(t) + " s";
  };
  for (int launch = 1; launch <= 2; ++launch) {
    const auto r = RunGame("expect-view Home\ncheck soon\n", dir, options);
    EXPECT_EQ(r.exitCode, 0) << "launch " << launch << ": " << r.err;
  }
}

// A tool, not a check: runs the script in $LORVANE_DEBUG_SCRIPT and prints what
// it wrote; `check shot` saves the last frame to $LORVANE_DEBUG_SHOT. Run with
// --gtest_also_run_disabled_tests --gtest_filter=ScreenDebug.*
TEST(ScreenDebug, DISABLED_Dump) {
  const char* script = std::getenv("LORVANE_DEBUG_SCRIPT");
  if (!script) GTEST_SKIP();
  std::ifstream in(script);
  std::stringstream text;
  text << in.rdbuf();
  ScreenTest::Options options;
  // `check shot` writes the last frame, busy or not.
  options.checks["shot"] = [] {
    const char* path = std::getenv("LORVANE_DEBUG_SHOT");
    if (path && Engine::Renderer::Current()) Engine::Renderer::Current()->SaveScreenshot(path);
    return std::string{};
  };
  const auto r = RunGame(text.str(), FreshDataDir("debug"), options);
  std::printf("%s\n%s\nexit %d\n", r.out.c_str(), r.err.c_str(), r.exitCode);
}
