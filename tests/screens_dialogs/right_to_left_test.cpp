// Arabic chosen on the language screen turns the rows of the dialogs and the
// result screens around: what sits on the left of a row in English sits on
// its right, and a button's icon trades sides with the room its label leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/node.h"
#include "engine/rect_transform.h"
#include "engine/script_driver.h"
#include "support/screen_game.h"

namespace {

// Centre of a node in canvas units, or NaN when it is missing.
float CentreX(const std::string& path) {
  const Engine::ScriptDriver* driver = Engine::ScriptDriver::Current();
  const Engine::Node* node = driver ? driver->ResolveNode(path) : nullptr;
  return node ? node->rectTransform().worldRect().center().x : std::nanf("");
}

// "" when `right` is drawn right of `left`, else what was seen.
std::string RightOf(const std::string& right, const std::string& left) {
  const float r = CentreX(right), l = CentreX(left);
  if (r > l) return {};
  return "expected " + right + " (" + std::to_string(r) + ") right of " + left + " (" + std::to_string(l) + ")";
}

}  // namespace

TEST(RightToLeft, ArabicTurnsTheRowsOfDialogsAndResultScreensAround) {
  ScreenTest::Options options;
  options.checks["settings"] = [] {
    std::string e = RightOf("Settings/Box/Buttons/Language/Icon", "Settings/Box/Buttons/Language/Label");
    if (e.empty()) e = RightOf("Settings/Box/Music", "Settings/Box/Notifications");
    return e;
  };
  options.checks["win"] = [] {
    std::string e = RightOf("Win/Rank/Icon", "Win/Rank/Label");
    if (e.empty()) e = RightOf("Win/Rank/Label", "Win/Rank/Rank");
    if (e.empty()) e = RightOf("Win/Rank/Rank", "Win/Rank/Change");
    return e;
  };
  options.checks["english"] = [] { return RightOf("Settings/Box/Buttons/Language/Label", "Settings/Box/Buttons/Language/Icon"); };
  const std::string script = R"(
expect-view Home
tap Home/Content/Round/Settings/Button
expect-view Settings
check english
tap Settings/Box/Buttons/Language
expect-view Language
drag Language/Box/List 0 3000 0.3
wait 1
tap-text العربية
wait 2
back
expect-view Home
tap Home/Content/Round/Settings/Button
expect-view Settings
check settings
back
expect-view Home
tap Home/Content/Card/Play
expect-view Game
answer right
answer right
answer right
expect-view Win
wait 3
check win
quit
)";
  const auto result = ScreenTest::RunGame(script, ScreenTest::FreshDataDir("rtl"), options);
  EXPECT_EQ(result.exitCode, 0) << result.err;
}
