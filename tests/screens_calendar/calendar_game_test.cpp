// The calendar in the running game: today's challenge won, the win screen's
// way home brings the calendar up over the home screen, and its play button
// goes on to the next Normal level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "engine/prefs.h"
#include "support/screen_game.h"

namespace {

// A player who has passed `unlockLevel` Normal levels; the records not
// written start from their defaults.
void SetUnlockLevel(const std::filesystem::path& dir, int unlockLevel) {
  ASSERT_TRUE(Engine::Prefs::Open(dir / "prefs.db").ok());
  nlohmann::json player;
  auto& normal = player["levelDatas"]["English"]["Normal"];
  normal["unlockLevel"] = unlockLevel;
  normal["currentLevel"] = unlockLevel;
  Engine::Prefs::SetString("Lorvane_User_Player", player.dump());
  Engine::Prefs::Save();
  Engine::Prefs::Close();
}

}  // namespace

TEST(CalendarGame, AWonChallengeShowsTheCalendarAtHomeAndPlayGoesOn) {
  const auto dir = ScreenTest::FreshDataDir("calendar");
  SetUnlockLevel(dir, 10);
  const auto shot = std::filesystem::path(LORVANE_BINARY_DIR) / "screens_calendar_game.png";
  std::string script = "expect-view Home\ntap Home/Content/Modes/Daily\nexpect-view Game\n";
  for (int i = 0; i < 10; ++i) script += "answer right\n";
  script +=
      "expect-view Win\n"
      "wait 10\n"
      "tap Win-DailyChallenge/Buttons/Return/Button\n"
      // The day's login reward comes first; home, shown again, then has the calendar to show.
      "expect-view DailyReward\n"
      "back\n"
      "expect-view Calendar\n"
      "expect-text March\n"
      "expect-text Level 11\n"
      "expect-pref Lorvane_User_DailyChallenge /monthInfo/dayInfos/1/isCompleted true\n"
      "screenshot " + shot.string() + "\n"
      "tap Calendar/Box/Play\n"
      "expect-view Game\n"
      "expect-text Level 11\n";
  const auto r = ScreenTest::RunGame(script, dir);
  EXPECT_EQ(r.exitCode, 0) << r.err;
}
