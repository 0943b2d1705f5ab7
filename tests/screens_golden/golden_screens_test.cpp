// Golden pictures of the screens a player meets in a first session: home,
// a Normal question, the failure, recovery and win screens, and the Riddles
// letter board, each in the portrait window and in a wide one (where the
// canvas is letterboxed). The game is played by script from an empty data
// folder, so the pictures show what a new player sees.
// Run with LORVANE_UPDATE_GOLDEN=1 to write new goldens after a change that
// is meant to alter the look; look at them before committing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs.h"
#include "support/image_compare.h"
#include "support/screen_game.h"

using ScreenTest::FreshDataDir;
using ScreenTest::Options;
using ScreenTest::RunGame;

namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(LORVANE_SOURCE_DIR) / "tests/screens_golden/golden";

struct Window {
  const char* name;
  int width;
  int height;
};
const Window kWindows[] = {{"portrait", 540, 960}, {"wide", 1280, 720}};

fs::path Shot(const Window& window, const std::string& screen) {
  return fs::path(LORVANE_BINARY_DIR) / ("golden_" + screen + "_" + window.name + ".png");
}

// The first session: home, a question, a miss on the first question, a
// miss on the second (recovery, declined), then the level won on the third
// try. A Normal failure offers no home button: trying again is the way on.
std::string FirstSessionScript(const Window& w) {
  auto shot = [&w](const std::string& screen) { return "screenshot " + Shot(w, screen).string() + "\n"; };
  return "expect-view Home\n" + shot("home") +
         "tap Home/Content/Card/Play\n"
         "expect-view Game\n" +
         shot("game") +
         "answer wrong\n"
         "expect-view Failed\n"
         "wait 3\n" +  // the buttons come in one after another
         shot("failed") +
         "tap Failed-Leaderboard/Buttons/TryAgain/Button\n"
         "expect-view Game\n"
         "answer right\n"
         "answer wrong\n"
         "expect-view Recovery\n"
         "wait 1\n" +
         shot("recovery") +
         "tap Recovery/Box/No/Button\n"
         "expect-view Failed\n"
         "wait 3\n"
         "tap Failed-Leaderboard/Buttons/TryAgain/Button\n"
         "expect-view Game\n"
         "answer right\nanswer right\nanswer right\n"
         "expect-view Win\n"
         "wait 5\n" +  // rating, streak and the 60 gems landing
         shot("win");
}

// Moves the stored player on to `unlockLevel` passed Normal levels.
void SetUnlockLevel(const fs::path& dir, int unlockLevel) {
  ASSERT_TRUE(Engine::Prefs::Open(dir / "prefs.db").ok());
  auto player = nlohmann::json::parse(Engine::Prefs::GetString("Lorvane_User_Player"));
  auto& normal = player["levelDatas"]["English"]["Normal"];
  normal["unlockLevel"] = unlockLevel;
  normal["currentLevel"] = unlockLevel;
  Engine::Prefs::SetString("Lorvane_User_Player", player.dump());
  Engine::Prefs::Save();
  Engine::Prefs::Close();
}

void Compare(const Window& window, const std::string& screen) {
  const fs::path shot = Shot(window, screen);
  const fs::path golden = kGoldenDir / shot.filename().string().substr(std::string("golden_").size());
  ASSERT_TRUE(fs::exists(shot)) << "no screenshot " << shot;
  if (std::getenv("LORVANE_UPDATE_GOLDEN")) fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
  ASSERT_TRUE(fs::exists(golden)) << "no golden image at " << golden << " (run with LORVANE_UPDATE_GOLDEN=1)";
  EXPECT_LT(TestSupport::DifferentShare(shot, golden, 24), 0.004) << "compare " << shot << " with " << golden;
}

}  // namespace

TEST(GoldenScreens, FirstSessionAndTheLetterBoard) {
  for (const Window& window : kWindows) {
    SCOPED_TRACE(window.name);
    Options options;
    options.windowWidth = window.width;
    options.windowHeight = window.height;
    const fs::path dir = FreshDataDir(std::string("golden-") + window.name);
    const auto first = RunGame(FirstSessionScript(window), dir, options);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    for (const char* screen : {"home", "game", "failed", "recovery", "win"}) Compare(window, screen);

    // Ten levels passed open the Riddles mode.
    SetUnlockLevel(dir, 10);
    // The first games switched the login reward on: it comes first, today.
    const auto riddles = RunGame("expect-view DailyReward\nback\nexpect-view Home\ntap Home/Content/Modes/Riddles\nexpect-view Game\nscreenshot " +
                                     Shot(window, "riddles").string() + "\n",
                                 dir, options);
    ASSERT_EQ(riddles.exitCode, 0) << riddles.err;
    Compare(window, "riddles");
  }
}
