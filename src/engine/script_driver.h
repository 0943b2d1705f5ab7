#pragma once
// Runs an automation script: one command a line, `#` starts a comment line.
// The whole script is parsed first; a bad line stops everything with exit
// code 2 and "script:LINE: ..." (Load returns the message). Commands then run
// one per frame, at the start of the frame. Unless a command says otherwise it
// first waits until the views are idle: no tween that will end is running and
// no busy check (the game's hook: a view showing or hiding, a routine it
// marks busy) reports work. A failed expectation prints "script:LINE:
// expected ... got ..." to the error stream and ends the run with exit code 3;
// so does a wait for idle views that lasts longer than the idle timeout.
//
// Built-in commands: wait SECONDS · frames N · tap NODE_PATH · tap-text TEXT ·
// back · key NAME · expect-text TEXT · expect-pref KEY JSONPOINTER VALUE ·
// screenshot FILE.png · dump-tree · dump-prefs · set-clock ISO8601 ·
// advance-clock DURATION (25h, 7d, 1d12h30m, 90s; may start with "-") ·
// pause-app · resume-app · quit; and drag NODE_PATH DX DY [SECONDS] (a finger
// drag from the node's centre, 0.25 s by default). Higher layers add theirs (expect-view,
// dump-views, answer) with RegisterCommand before Load.
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date_time.h"
#include "engine/event.h"
#include "engine/math_types.h"

namespace Engine {

class Application;
class Node;
class Text;

class ScriptDriver {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitBadScript = 2;
  static constexpr int kExitFailed = 3;

  // One parsed line.
  struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
  };

  // What a command's run step reports.
  struct Result {
    enum class Kind { Done, Continue, Failed };
    Kind kind = Kind::Done;
    std::string message;  // for Failed: "expected ... got ..."
    static Result Done() { return {}; }
    // Call the command again on the next frame.
    static Result Continue() { return {Kind::Continue, {}}; }
    static Result Fail(std::string message) { return {Kind::Failed, std::move(message)}; }
  };

  struct CommandDef {
    std::string name;
    int minArgs = 0;
    int maxArgs = 0;
    // The last argument is the rest of the line (a text with spaces); quotes
    // around it are optional.
    bool restOfLine = false;
    // Waits for idle views before its first run.
    bool waitsForIdle = true;
    // At load: an error message for bad arguments, or "".
    std::function<std::string(const Command&)> check;
    // Each frame from the first until it returns Done or Failed; `call` counts
    // the runs of this command so far (0 on the first).
    std::function<Result(ScriptDriver&, const Command&, int call)> run;
  };

  // Registers the built-in commands; the newest driver is Current().
  ScriptDriver();
  ~ScriptDriver();
  ScriptDriver(const ScriptDriver&) = delete;
  ScriptDriver& operator=(const ScriptDriver&) = delete;
  static ScriptDriver* Current() { return current_; }

  // Adds or replaces a command.
  void RegisterCommand(CommandDef def);
  bool HasCommand(const std::string& name) const { return defs_.count(name) > 0; }

  // Parses a whole script; false with "script:LINE: ..." in `error`.
  bool Load(std::string_view text, std::string& error);
  // From a file, "-" for standard input.
  bool LoadFile(const std::string& path, std::string& error);
  const std::vector<Command>& commands() const { return commands_; }

  // Steps on every BeforeFrame of `app` and quits it with the exit code when
  // the script ends (unless quitAtEnd is off) or fails.
  void Attach(Application& app);
  // One frame of the script (Attach calls it; tests call it directly).
  void Step();
  bool finished() const { return finished_; }
  int exitCode() const { return exitCode_; }
  // The failure message as printed, empty when none.
  const std::string& failure() const { return failure_; }
  // When off, the game keeps running after the last command.
  void SetQuitAtEnd(bool v) { quitAtEnd_ = v; }

  // ---- idle ----
  // `busy` returns true while the game has work the script must wait for.
  void AddBusyCheck(std::function<bool()> busy) { busyChecks_.push_back(std::move(busy)); }
  // No finite tween is running and every busy check is quiet. Endless tweens
  // (idle loops, shine) never end, so they do not count.
  bool Idle() const;
  // Game time a command may wait for idle views before the run fails.
  void SetIdleTimeout(double seconds) { idleTimeout_ = seconds; }

  // ---- hooks for the layers above ----
  // Finds the node of a NODE_PATH; by default the scene path, else the
  // top-most active node whose path ends with it.
  void SetNodeResolver(std::function<Node*(const std::string& path)> resolver) { resolver_ = std::move(resolver); }
  // Reads a stored preference as text (ints as their digits), or nothing;
  // by default from Prefs. Null: expect-pref fails for want of a store.
  void SetPrefReader(std::function<std::optional<std::string>(const std::string& key)> reader) {
    prefReader_ = std::move(reader);
  }
  // Writes every stored preference (dump-prefs); by default Prefs as one JSON
  // object, strings as strings and ints as numbers.
  void SetPrefDumper(std::function<void(std::ostream&)> dumper) { prefDumper_ = std::move(dumper); }
  // Writes a screenshot; by default the running renderer's.
  void SetScreenshotWriter(std::function<bool(const std::string& path, std::string& error)> writer) {
    screenshotWriter_ = std::move(writer);
  }
  void SetOutput(std::ostream& out) { out_ = &out; }
  void SetErrorOutput(std::ostream& err) { err_ = &err; }
  std::ostream& out() const { return *out_; }

  // ---- helpers for commands ----
  Node* ResolveNode(const std::string& path) const;
  // The top-most visible Text whose text (tags stripped) is `text`.
  Text* FindText(const std::string& text) const;
  // Every visible text, in drawing order (messages of failed expectations).
  std::vector<std::string> VisibleTexts() const;
  // Synthesises a press at the centre of `node`, released on the next call:
  // for run steps; fails when something else lies over the centre.
  Result Tap(Node& node, const std::string& what, int call);
  static void DumpTree(std::ostream& out);
  // Unscaled game time when the running command started.
  double commandStartTime() const { return commandStart_; }
  // "25h", "7d", "1d12h30m", "90s", "-2h"; false on anything else.
  static bool ParseDuration(std::string_view text, TimeSpan& out);

  // Raised with each command as it starts (logs, tests).
  Event<const Command&> OnCommand;

 private:
  void RegisterBuiltins();
  // Ends the run; quits the attached application when the run failed, when
  // quitAtEnd is on, or when `forceQuit` (the quit command).
  void Finish(int code, bool forceQuit = false);
  void Fail(const Command& c, const std::string& message);

  static inline ScriptDriver* current_ = nullptr;
  std::map<std::string, CommandDef> defs_;
  std::vector<Command> commands_;
  std::size_t next_ = 0;
  int call_ = 0;
  bool running_ = false;  // the current command has started
  double idleWaited_ = 0;
  double commandStart_ = 0;
  Vector2 dragFrom_;
  double idleTimeout_ = 60;
  bool finished_ = false;
  bool settled_ = false;
  int exitCode_ = kExitOk;
  std::string failure_;
  bool quitAtEnd_ = true;
  Application* app_ = nullptr;
  Connection frameConnection_;
  std::vector<std::function<bool()>> busyChecks_;
  std::function<Node*(const std::string&)> resolver_;
  std::function<std::optional<std::string>(const std::string&)> prefReader_;
  std::function<void(std::ostream&)> prefDumper_;
  std::function<bool(const std::string&, std::string&)> screenshotWriter_;
  std::ostream* out_;
  std::ostream* err_;
};

}  // namespace Engine
