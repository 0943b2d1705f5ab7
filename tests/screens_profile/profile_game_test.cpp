// The profile screens in the whole game, driven by script as a player
// would: from the home screen's profile button to a new nickname typed on
// the keyboard, kept in the stored profile.
#include <gtest/gtest.h>

#include "support/screen_game.h"

TEST(ProfileGame, ANicknameTypedOnTheKeyboardIsKept) {
  const auto dir = ScreenTest::FreshDataDir("profile-name");
  const auto r = ScreenTest::RunGame(R"(
expect-view Home
tap Home/Content/Round/Profile/Button
expect-view Profile
expect-text Level Passed:
tap Profile/Box/Id
expect-view EnterNewName
type Ann Lee
key return
expect-text The nickname can only be composed of numbers, letters or symbols.
key backspace
key backspace
key backspace
key backspace
type ë
key return
expect-view Profile
expect-text ID: Annë
expect-pref Lorvane_User_Profile /id "Annë"
expect-pref Lorvane_User_Profile /showPrefix false
tap Profile/Box/Id
type Zed
key escape
expect-view Profile
expect-text ID: Annë
key escape
expect-view Home
)",
                                     dir);
  EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
}
