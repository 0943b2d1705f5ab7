// The home screen: the level card after a win, the mode locks and their
// openings, and the bot that plays through the screens.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/prefs.h"
#include "support/screen_game.h"
#include "ui/toast.h"

using ScreenTest::FreshDataDir;
using ScreenTest::Options;
using ScreenTest::RunGame;

namespace {

// Moves the stored player on to `unlockLevel` passed Normal levels.
void SetUnlockLevel(const std::filesystem::path& dir, int unlockLevel) {
  // RunGame closes the store before it returns, so this opens the same file between two runs and
  // has to close it again for the next one.
  ASSERT_TRUE(Engine::Prefs::Open(dir / "prefs.db").ok());
  // The player record must already be there, so the folder needs one finished run before this is
  // called.
  auto player = nlohmann::json::parse(Engine::Prefs::GetString("Lorvane_User_Player"));
  auto& normal = player["levelDatas"]["English"]["Normal"];
  // The value counts passed levels and is also the zero-based index of the next one: 10 means
  // levels 1 to 10 are passed.
  normal["unlockLevel"] = unlockLevel;
  normal["currentLevel"] = unlockLevel;
  Engine::Prefs::SetString("Lorvane_User_Player", player.dump());
  Engine::Prefs::Save();
  Engine::Prefs::Close();
}

// The lock's toast, with the level that opens the mode.
Options ToastCheck() {
  Options options;
  // An empty answer passes the `check` command. A missing toast gives an empty text, so the
  // message still shows what was found.
  options.checks["toast"] = [] {
    auto* toast = Lorvane::UI::Toast::Instance();
    const std::string text = toast && toast->text ? toast->text->text() : "";
    return toast && toast->IsShowing() && text == "Unlocked after completing level 10."
               ? std::string{}
               : "expected the toast \"Unlocked after completing level 10.\" got \"" + text + "\"";
  };
  return options;
}

}  // namespace

TEST(HomeScreen, PassedLevelShowsTheNextOneAndTheRaisedGems) {
  const auto dir = FreshDataDir("next");
  const auto first = RunGame(R"(
expect-view Home
expect-text 300
tap Home/Content/Card/Play
answer right
answer right
answer right
expect-view Win
)",
                             dir);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // The first game switched the login reward on: the next start offers it
  // over the home screen.
  const auto again = RunGame("expect-view DailyReward\nexpect-text Level 2\nexpect-text 306\n", dir);
  EXPECT_EQ(again.exitCode, 0) << again.err;
}

TEST(HomeScreen, LockedModesSayWhenTheyOpen) {
  for (const char* button : {"Home/Content/Modes/Riddles", "Home/Content/Modes/Daily"}) {
    // The last `expect-view Home` proves the tap opened nothing, besides showing the toast.
    const auto r = RunGame(std::string("expect-view Home\ntap ") + button + "\ncheck toast\nexpect-view Home\n",
                           FreshDataDir("locked"), ToastCheck());
    EXPECT_EQ(r.exitCode, 0) << button << ": " << r.err;
  }
}

TEST(HomeScreen, RiddlesOpenOnceTenLevelsArePassed) {
  struct Case {
    int unlockLevel;
    const char* expect;
  };
  const Case cases[] = {{9, "check toast\nexpect-view Home\n"},
                        // The first riddle ("What has to be broken before you can use it?") typed
                        // on the keyboard, as a player at a desk would.
                        {10, "expect-view Game\nexpect-pref Lorvane_User_Player /currentModes/English 3\n"
                             "type EGG\nexpect-view Win\n"
                             "expect-pref Lorvane_User_Player /levelDatas/English/Riddles/unlockLevel 1\n"}};
  for (const auto& c : cases) {
    const auto dir = FreshDataDir("riddles");
    ASSERT_EQ(RunGame("expect-view Home\n", dir).exitCode, 0);
    SetUnlockLevel(dir, c.unlockLevel);
    const auto r =
        RunGame(std::string("expect-view Home\ntap Home/Content/Modes/Riddles\n") + c.expect, dir, ToastCheck());
    EXPECT_EQ(r.exitCode, 0) << c.unlockLevel << ": " << r.err;
  }
}

TEST(HomeScreen, DailyChallengeOpensAtLevelElevenAndCountsTheDay) {
  struct Case {
    int unlockLevel;
    const char* expect;
  };
  std::string tenRight;
  for (int i = 0; i < 10; ++i) tenRight += "answer right\n";
  const Case cases[] = {
      {9, "check toast\nexpect-view Home\n"},
      // The run's clock is 2 March: the second day of the month is marked done.
      {10, "expect-view Game\nexpect-text Challenge\nexpect-text 1/10\n"},
  };
  for (const auto& c : cases) {
    const auto dir = FreshDataDir("daily");
    ASSERT_EQ(RunGame("expect-view Home\n", dir).exitCode, 0);
    SetUnlockLevel(dir, c.unlockLevel);
    std::string script = std::string("expect-view Home\ntap Home/Content/Modes/Daily\n") + c.expect;
    if (c.unlockLevel == 10)
      script += tenRight +
                "expect-view Win\n"
                "expect-pref Lorvane_User_DailyChallenge /monthInfo/dayInfos/1/isCompleted true\n"
                "expect-pref Lorvane_User_Player /levelDatas/English/Normal/unlockLevel 10\n";
    const auto r = RunGame(script, dir, ToastCheck());
    EXPECT_EQ(r.exitCode, 0) << c.unlockLevel << ": " << r.err;
  }
}

TEST(HomeScreen, AutoplayPlaysLevelsAndReportsEach) {
  const auto r = RunGame("autoplay 2 1\n", FreshDataDir("autoplay"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("level 1 Normal win rating "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("level 2 Normal win rating "), std::string::npos) << r.out;
  // Two levels were asked for, so a report of a third would mean autoplay ran on too long.
  EXPECT_EQ(r.out.find("level 3"), std::string::npos) << r.out;
}

// The bot finds its buttons by their text keys, so it plays on whatever the
// language: both the failure screen's "Try Again" and the win screen's "Next".
TEST(HomeScreen, AutoplayPlaysInAnotherLanguage) {
  const auto r = RunGame(R"(
expect-view Home
tap Home/Content/Round/Settings/Button
expect-view Settings
tap Settings/Box/Buttons/Language
expect-view Language
tap-text Español
wait 2
back
expect-view Home
expect-text Jugar
autoplay 2 0
autoplay 3 1
)",
                         FreshDataDir("autoplay-es"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("level 1 Normal fail"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("level 2 Normal win"), std::string::npos) << r.out;
}

TEST(HomeScreen, AutoplayThatAlwaysMissesReportsFailures) {
  const auto r = RunGame("autoplay 1 0\n", FreshDataDir("autoplay-miss"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The 300 gems are the balance a new player starts with, so a failed level pays nothing.
  EXPECT_NE(r.out.find("level 1 Normal fail rating 0 gems 300"), std::string::npos) << r.out;
}
