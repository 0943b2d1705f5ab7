/*
 * Plays short scripts through ScriptDriver against a scene the test builds, then checks the exit
 * code, the failure message and the two output streams. Load parses the whole text or reports an
 * error, and Run then alternates one driver step with one engine frame until the driver finishes.
 * Nodes, preferences, tweens and busy checks have to be in place before Run, because the commands
 * look at the live scene. A test keeps one driver throughout, so a later Load replaces the script
 * while registered commands and settings carry over.
 */
#include "engine/script_driver.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/clock.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/mask.h"
#include "engine/prefs.h"
#include "engine/text.h"
#include "engine/tweens.h"
#include "ui_fixture.h"

using namespace Engine;

class ScriptTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Captured in memory: dump commands write to `out`, failure messages to `err`.
    driver.SetOutput(out);
    driver.SetErrorOutput(err);
  }
  // Loads `script` and runs it frame by frame; returns the exit code.
  int Run(const std::string& script, int maxFrames = 2000) {
    // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and cannot be
    // used in a function returning int.
    std::string error;
    EXPECT_TRUE(driver.Load(script, error)) << error;
    // The frame limit keeps a script that does not finish from hanging the test run.
    for (int i = 0; i < maxFrames && !driver.finished(); ++i) {
      driver.Step();
      Frame();
      ++frames;
    }
    return driver.exitCode();
  }
  // For scripts that must not load. Nothing is stepped here, so the message comes from parsing
  // alone.
  std::string LoadError(const std::string& script) {
    std::string error;
    EXPECT_FALSE(driver.Load(script, error)) << script;
    return error;
  }
  ScriptDriver driver;
  std::ostringstream out, err;
  // Counts frames over all Run calls of a test, so the tests that check timing call Run once.
  int frames = 0;
};

TEST_F(ScriptTest, BadLinesAreRejectedBeforeAnythingRuns) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 1\n\n# fine\nfly away", "script:4: unknown command 'fly'"},
      {"tap", "script:1: 'tap' takes 1 argument, got 0"},
      {"tap A B", "script:1: 'tap' takes 1 argument, got 2"},
      {"dump-tree now", "script:1: 'dump-tree' takes 0 arguments, got 1"},
      {"wait soon", "script:1: bad seconds 'soon'"},
      {"wait -1", "script:1: bad seconds '-1'"},
      {"frames 2.5", "script:1: bad frame count '2.5'"},
      {"key hyper", "script:1: unknown key 'hyper'"},
      {"set-clock yesterday", "script:1: bad ISO 8601 time 'yesterday'"},
      {"advance-clock 3 weeks", "script:1: 'advance-clock' takes 1 argument, got 2"},
      {"advance-clock 3w", "script:1: bad duration '3w' (like 25h, 7d, 90m, 30s)"},
      {"tap \"Home/Play", "script:1: unclosed quote"},
      {"expect-pref Player level 3", "script:1: bad JSON pointer 'level' (start it with /, or . for the whole value)"},
      {"screenshot shot.bmp", "script:1: screenshot needs a .png file"},
  };
  for (const auto& [script, message] : cases) {
    SCOPED_TRACE(script);
    EXPECT_EQ(LoadError(script), message);
    // Loading is all or nothing: even the valid `wait 1` of the first row must not stay behind.
    EXPECT_TRUE(driver.commands().empty());
  }
}

TEST_F(ScriptTest, ArgumentsWithSpacesAndDurations) {
  std::string error;
  // tap-text takes the rest of its line as one argument, trimmed at both ends, while tap needs
  // quotes around a path with a space.
  ASSERT_TRUE(driver.Load("  tap-text   Play now  \ntap \"Home/Big Button\"\nexpect-pref P /a/0 \"two words\"", error))
      << error;
  ASSERT_EQ(driver.commands().size(), 3u);
  EXPECT_EQ(driver.commands()[0].args, std::vector<std::string>{"Play now"});
  EXPECT_EQ(driver.commands()[1].args, std::vector<std::string>{"Home/Big Button"});
  EXPECT_EQ(driver.commands()[2].args, (std::vector<std::string>{"P", "/a/0", "two words"}));
  EXPECT_EQ(driver.commands()[2].line, 3);
  // The parts of a duration add up: 1d12h30m is 86400 + 43200 + 1800 = 131400 seconds. A leading
  // minus is allowed.
  const std::pair<const char*, double> durations[] = {{"25h", 25 * 3600}, {"7d", 7 * 86400}, {"90s", 90},
                                                      {"1d12h30m", 86400 + 12 * 3600 + 1800}, {"-2h", -7200},
                                                      {"1.5h", 5400}};
  for (const auto& [text, seconds] : durations) {
    TimeSpan s;
    ASSERT_TRUE(ScriptDriver::ParseDuration(text, s)) << text;
    EXPECT_DOUBLE_EQ(s.TotalSeconds(), seconds) << text;
  }
  // Refused are an empty text, a unit without a number, a number without a unit, an unknown unit,
  // and a sign that is doubled or in the middle.
  for (const char* bad : {"", "h", "5", "5x", "1h-2m", "--1h"}) {
    TimeSpan s;
    EXPECT_FALSE(ScriptDriver::ParseDuration(bad, s)) << bad;
  }
}

TEST_F(ScriptTest, FailedExpectationsEndTheRunWithTheirLine) {
  Node& root = Root("Home");
  // The tags must not count: the script matches plain Play, and messages list it without them.
  root.AddChild("Title").AddComponent<Text>().SetText("<b>Play</b>");
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"expect-text Play\nexpect-text Settings", "script:2: expected text \"Settings\" got [\"Play\"]"},
      {"tap Home/Missing", "script:1: expected node Home/Missing got none"},
      {"tap-text Quit", "script:1: expected a text \"Quit\" got [\"Play\"]"},
      {"expect-pref NoSuchLevel . 3", "script:1: expected preference NoSuchLevel got no such key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // All rows write to the same stream, so it is emptied for the exact comparison below.
    err.str("");
    EXPECT_EQ(Run(c.script), ScriptDriver::kExitFailed);
    EXPECT_EQ(driver.failure(), c.message);
    EXPECT_EQ(err.str(), std::string(c.message) + "\n");
  }
}

TEST_F(ScriptTest, ExpectPrefComparesJsonAtAPointer) {
  // Replaces the real store; nullopt means the key does not exist, which is reported differently
  // from a wrong value.
  driver.SetPrefReader([](const std::string& key) -> std::optional<std::string> {
    if (key == "Gems") return "120";
    if (key == "Player") return R"({"level": 4, "name": "Ada", "langs": ["en", "ar"]})";
    if (key == "Plain") return "not json";
    return std::nullopt;
  });
  // A lone . compares the whole value, and array positions count from 0, so /langs/1 is "ar".
  // Strings match with or without quotes in the script, and a stored value that is not JSON is
  // compared as text.
  EXPECT_EQ(Run("expect-pref Gems . 120\nexpect-pref Player /level 4\nexpect-pref Player /langs/1 ar\n"
                "expect-pref Player /name \"Ada\"\nexpect-pref Plain . not json"),
            ScriptDriver::kExitOk);
  const std::pair<const char*, const char*> failures[] = {
      {"expect-pref Player /level 5", "script:1: expected Player /level = 5 got 4"},
      {"expect-pref Player /rank 1", "script:1: expected Player /rank = 1 got no value there"},
      {"expect-pref Coins . 1", "script:1: expected preference Coins got no such key"},
  };
  for (const auto& [script, message] : failures) {
    EXPECT_EQ(Run(script), ScriptDriver::kExitFailed);
    EXPECT_EQ(driver.failure(), message);
  }
}

TEST_F(ScriptTest, PrefsCommandsReadTheStoreByDefault) {
  Prefs::SetInt("ScriptTest.Gems", 7);
  Prefs::SetString("ScriptTest.Player", R"({"level": 2})");
  EXPECT_EQ(Run("expect-pref ScriptTest.Gems . 7\nexpect-pref ScriptTest.Player /level 2\ndump-prefs"),
            ScriptDriver::kExitOk);
  const auto dump = nlohmann::json::parse(out.str());
  EXPECT_EQ(dump["ScriptTest.Gems"], 7);
  // The dump keeps a stored string as a string, even though expect-pref looks inside the same text
  // as JSON.
  EXPECT_EQ(dump["ScriptTest.Player"], R"({"level": 2})");
  Prefs::DeleteKey("ScriptTest.Gems");
  Prefs::DeleteKey("ScriptTest.Player");
}

TEST_F(ScriptTest, TapClicksTheNodeAndRefusesACoveredOne) {
  Node& root = Root("Home");
  std::vector<std::string> log;
  Node& play = Box(root, "Play", {0, 0}, {300, 150});
  play.AddComponent<Recorder>(&log);
  Node& label = Box(play, "Label", {0, 0}, {200, 50});
  label.AddComponent<Text>().SetText("Play");
  // A node can be tapped by path, by its text or by its bare name. Label lies over the centre of
  // Play, and the click still has to reach the Recorder on its parent.
  EXPECT_EQ(Run("tap Home/Play\ntap-text Play\ntap Play"), ScriptDriver::kExitOk);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Play:click"), 3);
  // Added after Play and larger, so it lies on top at the point of the tap.
  Box(root, "Dialog", {0, 0}, {800, 800});
  EXPECT_EQ(Run("tap Home/Play"), ScriptDriver::kExitFailed);
  EXPECT_EQ(driver.failure(), "script:1: expected Home/Play under the pointer got Home/Dialog");
  // A row scrolled out of its list's mask fails the tap, though the tap would
  // land on the backdrop behind it, an ancestor of the row.
  Node& popup = Root("Popup");
  popup.AddComponent<Image>();
  Node& list = Box(popup, "List", {0, 0}, {300, 200});
  list.AddComponent<Mask>();
  list.AddComponent<Image>();
  // The list reaches 100 units above its centre and the row covers 350 to 450, so the mask hides
  // the row completely.
  Node& row = Box(list, "Row", {0, 400}, {300, 100});
  row.AddComponent<Recorder>(&log);
  row.AddComponent<Image>();
  EXPECT_EQ(Run("tap Popup/List/Row"), ScriptDriver::kExitFailed);
  EXPECT_EQ(driver.failure(), "script:1: expected Popup/List/Row visible, a mask hides it");
  EXPECT_EQ(std::count(log.begin(), log.end(), "Row:click"), 0);
}

TEST_F(ScriptTest, CommandsWaitForTweensButNotForEndlessLoops) {
  Node& root = Root("Home");
  float value = 0, spin = 0;
  Tweens::Float(0, 1, 0.5f, [&](float v) { value = v; });
  Tweens::Float(0, 1, 1.0f, [&](float v) { spin = v; })->SetLoops(-1);
  root.AddChild("Title").AddComponent<Text>().SetText("Ready");
  EXPECT_EQ(Run("expect-text Ready"), ScriptDriver::kExitOk);
  EXPECT_FLOAT_EQ(value, 1.0f);  // the finite tween had finished first
  // At 60 frames a second the 0.5 s tween needs 30 frames. One round of the endless tween takes
  // 60, so staying under 40 shows that it was not waited for.
  EXPECT_GE(frames, 30);
  EXPECT_LT(frames, 40);
}

TEST_F(ScriptTest, BusyGameTimesOut) {
  bool busy = true;
  driver.AddBusyCheck([&] { return busy; });
  driver.SetIdleTimeout(2);
  EXPECT_EQ(Run("frames 1\ndump-tree"), ScriptDriver::kExitFailed);
  EXPECT_EQ(driver.failure(), "script:2: expected idle views before 'dump-tree' got busy views for 2 s");
  // One frame for the first command plus 2 s at 60 frames a second, with a little slack.
  EXPECT_NEAR(frames, 120, 3);
}

TEST_F(ScriptTest, TimeKeysAndClock) {
  bool sawBack = false;
  // GetKeyDown reports just the frame of the press, so the flag is latched for the check after the
  // run.
  struct Watch : Component {
    bool* saw = nullptr;
    void Update() override { *saw = *saw || Input::GetKeyDown(Key::Escape); }
  };
  Root().AddComponent<Watch>().saw = &sawBack;
  // 10:00 on the 5th plus 26 hours is 12:00 on the 6th. The commands after `back` give the key
  // frames in which to be released.
  EXPECT_EQ(Run("set-clock 2024-03-05T10:00:00Z\nadvance-clock 1d2h\nback\nwait 0.5\nframes 3"),
            ScriptDriver::kExitOk);
  EXPECT_TRUE(sawBack);
  EXPECT_FALSE(Input::GetKey(Key::Escape));  // released again
  const DateTime now = Clock::UtcNow();
  EXPECT_EQ(now.Day(), 6);
  EXPECT_EQ(now.Hour(), 12);  // the manual clock also moved with the frames, by less than a minute
  EXPECT_EQ(now.Minute(), 0);
}

TEST_F(ScriptTest, QuitStopsAndDumpTreeListsNodes) {
  Node& root = Root("Home");
  root.AddChild("Panel").AddChild("Button").SetActive(false);
  // The last line would fail if it ran, so an Ok exit shows that quit ended the script.
  EXPECT_EQ(Run("dump-tree\nquit\nexpect-text never"), ScriptDriver::kExitOk);
  const std::string tree = out.str();
  EXPECT_NE(tree.find("Home ["), std::string::npos) << tree;
  // Two spaces per level: Button is two levels below Home. Inactive nodes are listed as well.
  EXPECT_NE(tree.find("    Button (inactive)"), std::string::npos) << tree;
}

TEST_F(ScriptTest, HigherLayersAddCommands) {
  int answered = 0;
  // The first function checks the arguments at load time, where an empty string means they are
  // fine and other text becomes the error after the line prefix. The second runs the command, and
  // Done lets the script go on.
  driver.RegisterCommand({"answer", 1, 1, false, true,
                          [](const ScriptDriver::Command& c) -> std::string {
                            return c.args[0] == "right" || c.args[0] == "wrong" || c.args[0] == "timeout"
                                       ? ""
                                       : "answer takes right, wrong or timeout";
                          },
                          [&](ScriptDriver&, const ScriptDriver::Command&, int) {
                            ++answered;
                            return ScriptDriver::Result::Done();
                          }});
  EXPECT_EQ(LoadError("answer maybe"), "script:1: answer takes right, wrong or timeout");
  EXPECT_EQ(Run("answer right\nanswer timeout"), ScriptDriver::kExitOk);
  // Two, not three: the rejected `answer maybe` did not run.
  EXPECT_EQ(answered, 2);
}
