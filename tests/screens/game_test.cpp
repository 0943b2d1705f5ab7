// The game screen played through the real screens: answers, time-outs,
// items and the path to the end screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "screens/game/game_area.h"
#include "screens/game/game_view_controller.h"
#include "screens/game/option_button.h"
#include "screens/game/rewarded_video_stand_in.h"
#include "support/screen_game.h"

using ScreenTest::FreshDataDir;
using ScreenTest::Options;
using ScreenTest::RunGame;
using Lorvane::Screens::GameArea;
using Lorvane::Screens::GameViewController;
using Lorvane::Screens::OptionButton;

namespace {

// Starts a run on a question of the game screen. The text ends with a newline, so tests append
// their next command straight after it, as in std::string(kStart) + "answer timeout\n...".
const char* kStart = R"(
expect-view Home
tap Home/Content/Card/Play
expect-view Game
)";

bool Has(const std::vector<std::string>& views, const std::string& view) {
  return std::find(views.begin(), views.end(), view) != views.end();
}

// Whether the end screens of the other half of the game are packed yet; the
// assertions on them wait for their templates.
bool HasView(const std::string& name) {
  // The callers ask for a template before they call RunGame, so the asset root has to be set here
  // first.
  Engine::Resources::SetRoot(LORVANE_ASSETS_DIR);
  return Engine::Resources::Load<Engine::Template>("Lorvane/Templates/View/" + name) != nullptr;
}

// A check passes by returning an empty string, and other text is its failure message. `got` is
// built before the call even when `ok` is true, so it must be valid to compute in the passing case
// too.
std::string Expect(bool ok, const std::string& what, const std::string& got) {
  return ok ? std::string{} : "expected " + what + " got " + got;
}

// The pointer is not tested, so this and Area() may only be used while the game screen is open.
// The checks run after kStart has seen the Game view.
GameViewController& Game() { return *GameViewController::Current(); }
GameArea& Area() { return *dynamic_cast<GameArea*>(Game().GetGameArea()); }

int EnabledOptions() {
  int n = 0;
  // The condition groups as (h && h->Enable()) ? 1 : 0, so an empty handle counts as a disabled
  // option.
  for (const auto& h : Area().optionButtons) n += h && h->Enable() ? 1 : 0;
  return n;
}

}  // namespace

// Labels are kept in reading order; Arabic is laid out right to left by the
// renderer, so a colon written before the letter would be read first.
TEST(GameScreen, OptionLettersReadLetterThenColon) {
  using Language = GameFramework::Localization::Language;
  // Indexes count from 0 for A. Index 4 lies past the four options and gives an empty label,
  // without even the colon. In the Arabic strings the colon also ends the hex escape, since it is
  // not a hex digit.
  const struct {
    int index;
    Language language;
    std::string label;
  } cases[] = {
      {0, Language::English, "A:"},
      {3, Language::English, "D:"},
      {0, Language::Arabic, "\xD8\xA3:"},  // أ
      {3, Language::Arabic, "\xD8\xAF:"},  // د
      {4, Language::English, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(OptionButton::IndexLabel(c.index, c.language), c.label) << c.index;
}

TEST(GameScreen, ThreeRightAnswersPassLevelOne) {
  // A new player holds 300 gems, so 306 means the win paid 6. unlockLevel counts passed levels: it
  // becomes 1 only after the third of the three questions.
  std::string script = std::string(kStart) + R"(
expect-text Level 1
expect-text 1/3
expect-text 25
answer right
expect-text 2/3
answer right
expect-text 3/3
answer right
expect-pref Lorvane_User_Player /levelDatas/English/Normal/unlockLevel 1
expect-pref Lorvane_User_Player /gemBalance 306
expect-pref Lorvane_User_WinningStreak /winningStreakCount 1
)";
  // The view is checked last and only if its template exists; the stored records above are checked
  // either way.
  if (HasView("Win")) script += "expect-view Win\n";
  const auto r = RunGame(script, FreshDataDir("win"));
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(GameScreen, LossOpensFailureOrRecoveryByQuestion) {
  struct Case {
    const char* name;
    const char* answers;
    const char* view;
  };
  // The place of the loss decides the view: on question one it is Failed, after one right answer
  // it is Recovery. The wait of 26 s outlasts the 25 s a question gives.
  const Case cases[] = {
      // No streak at stake on the first question of a new level: failure, and the streak is reset.
      {"first", "answer wrong\n", "Failed"},
      {"second", "answer right\nanswer wrong\n", "Recovery"},
      // A time-out is a loss like a wrong answer.
      {"timeout", "wait 26\n", "Failed"},
  };
  for (const auto& c : cases) {
    // The three cases share these records. In the Recovery case too, the loss, the zero rating and
    // the reset streak are already stored while the offer has not been answered.
    std::string script = std::string(kStart) + c.answers + R"(
wait 1.5
expect-pref Lorvane_User_Player /levelDatas/English/Normal/unlockLevel 0
expect-pref Lorvane_User_Player /levelDatas/English/Normal/unlockLevelFailCount 1
expect-pref Lorvane_User_Rating /ratings/English/0 0
expect-pref Lorvane_User_WinningStreak /winningStreakCount 0
)";
    if (HasView(c.view)) script += std::string("expect-view ") + c.view + "\n";
    const auto r = RunGame(script, FreshDataDir(c.name));
    EXPECT_EQ(r.exitCode, 0) << c.name << ": " << r.err;
    EXPECT_TRUE(Has(r.views, "Game")) << c.name;
  }
}

TEST(GameScreen, TimeoutLeavesTheCardWithoutWrongLabel) {
  Options options;
  // The lambda runs when the script reaches `check card-normal`, two frames after the time-out, so
  // it reads the live card rather than a state kept from the end of the run.
  options.checks["card-normal"] = [] {
    auto* q = Area().questionArea.Get();
    return Expect(q->CurrentState() == Lorvane::Screens::QuestionArea::State::Normal, "the card in its normal state",
                  "state " + std::to_string(static_cast<int>(q->CurrentState())));
  };
  const auto r = RunGame(std::string(kStart) + "answer timeout\nframes 2\ncheck card-normal\nexpect-text 0\n",
                         FreshDataDir("timeout-card"), options);
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(GameScreen, ItemsArePaidWithCountsThenGems) {
  Options options;
  options.checks["two-left"] = [] { return Expect(EnabledOptions() == 2, "2 options left", std::to_string(EnabledOptions())); };
  // Two erasers take the options from 4 to 2 and then to 1. The button is off because one option
  // is left, not because the count is 0: `hint-on` finds it usable on the next question with the
  // count still 0.
  options.checks["one-left-hint-off"] = [] {
    return Expect(EnabledOptions() == 1 && !Game().hint->Interactable(), "1 option and the eraser off",
                  std::to_string(EnabledOptions()) + (Game().hint->Interactable() ? " and the eraser on" : ""));
  };
  options.checks["hint-on"] = [] {
    return Expect(Game().hint->Interactable() && EnabledOptions() == 4, "the eraser back and 4 options",
                  std::to_string(EnabledOptions()));
  };
  // Three times 20 s on a fresh question (less the moments the taps took).
  options.checks["time-plus-60"] = [] {
    // 25 + 3 × 20 = 85, and 84 leaves room for the second that may pass during the taps.
    const int n = Game().timer->TimeNumber();
    return Expect(n >= 84 && n <= 85, "84 or 85 seconds on the timer", std::to_string(n));
  };
  // The first two AddTime taps use up the count and leave the 300 gems alone. Then the price of
  // 100 shows, and the third tap takes the balance to 200. HintAnswer needs no `answer` command
  // after it: the tap itself moves the game from question 2 to 3.
  const auto r = RunGame(std::string(kStart) + R"(
expect-text ×2
tap Game/Items/AddTime
tap Game/Items/AddTime
expect-text 100
expect-pref Lorvane_User_Player /addTimeItemCount 0
expect-pref Lorvane_User_Player /gemBalance 300
tap Game/Items/AddTime
expect-pref Lorvane_User_Player /gemBalance 200
check time-plus-60
tap Game/Items/Hint
check two-left
tap Game/Items/Hint
check one-left-hint-off
expect-pref Lorvane_User_Player /hintItemCount 0
answer right
expect-text 2/3
check hint-on
tap Game/Items/HintAnswer
expect-text 3/3
expect-pref Lorvane_User_Player /hintAnswerItemCount 1
)",
                         FreshDataDir("items"), options);
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(GameScreen, ItemWithoutCountOrGemsChangesNothing) {
  // A first run makes the records; then the player has no add-time item and 99 gems.
  const auto dir = FreshDataDir("poor");
  // The edit below needs the player record that this run stores, so a failure here ends the test.
  ASSERT_EQ(RunGame("expect-view Home\n", dir).exitCode, 0);
  ASSERT_TRUE(Engine::Prefs::Open(dir / "prefs.db").ok());
  auto player = nlohmann::json::parse(Engine::Prefs::GetString("Lorvane_User_Player"));
  // One gem short of the price of 100 tests the limit itself, and with a count of 0 the gems are
  // the only way to pay.
  player["gemBalance"] = 99;
  player["addTimeItemCount"] = 0;
  Engine::Prefs::SetString("Lorvane_User_Player", player.dump());
  Engine::Prefs::Save();
  // The edit is saved and the store closed before the second run starts on the same directory.
  Engine::Prefs::Close();

  Options options;
  options.checks["full-time"] = [] {
    // The total is read because the remaining time falls while frames pass. 25 is exact in a
    // float, so == is enough.
    const float total = Game().timer->TotalTime();
    return Expect(total == 25, "the question's own 25 seconds", std::to_string(total));
  };
  const auto r = RunGame(std::string(kStart) + R"(
expect-text 100
tap Game/Items/AddTime
check full-time
expect-pref Lorvane_User_Player /gemBalance 99
expect-pref Lorvane_User_Player /addTimeItemCount 0
)",
                         dir, options);
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(GameScreen, KeysPickOptionsAndInputStaysOffDuringTheChange) {
  Options options;
  options.checks["b-wrong-or-right"] = [] {
    // Button indexes start at 0, so 1 is option B. The test does not know which option is right,
    // so either mark proves that the key was taken.
    auto* b = Area().Button(1);
    const bool marked = b->CurrentState() == OptionButton::State::Valid || b->CurrentState() == OptionButton::State::Invalid;
    return Expect(marked, "option B marked", "state " + std::to_string(static_cast<int>(b->CurrentState())));
  };
  options.checks["held"] = [] { return Expect(!Game().IsInteractable(), "input held", "input on"); };
  options.checks["one-answer"] = [] {
    // B may be right or wrong, so both counters are added. If the second key were counted as an
    // answer too, the sum would be 2.
    auto& gm = Lorvane::SystemManager::GameSystem().Game();
    const int answers = gm.CorrectCount() + gm.WrongCount();
    return Expect(answers == 1, "one answer counted", std::to_string(answers));
  };
  // B is typed; a second key in the change must do nothing.
  const auto r = RunGame(std::string(kStart) + "type b\nframes 1\ncheck b-wrong-or-right\ncheck held\ntype 1\nframes 2\ncheck one-answer\n",
                         FreshDataDir("keys"), options);
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(GameScreen, VideoPaysFiftyGemsAndHoldsTheQuestionWhileItPlays) {
  Options options;
  options.checks["held"] = [] {
    // Both halves are needed: a video over a running timer would cost the player time, and a
    // paused timer alone would not show that the video opened.
    const bool showing = Lorvane::Screens::RewardedVideoStandIn::Showing() != nullptr;
    return Expect(showing && Game().IsTimerPaused(), "the video on screen and the question held",
                  std::string(showing ? "the video" : "no video") + (Game().IsTimerPaused() ? ", held" : ", running"));
  };
  options.checks["running"] = [] { return Expect(!Game().IsTimerPaused(), "the question running again", "held"); };
  // 300 + 50 = 350. No wait is written for the video, so its playing time passes between the two
  // checks, and `running` then proves that the pause was lifted with it.
  const auto r = RunGame(std::string(kStart) + R"(
tap Game/Items/Video
check held
expect-pref Lorvane_User_Player /gemBalance 350
check running
)",
                         FreshDataDir("video"), options);
  EXPECT_EQ(r.exitCode, 0) << r.err;
}
