/*
 * Plays a line-based script against the running application. Load turns the text into checked
 * commands, so a misspelt line is reported before anything runs. Attach ties Step to the
 * application's BeforeFrame signal; each Step calls the current command's run function at most
 * once, with a rising call number, until it reports Done or Failed. Finish then records the exit
 * code, drops the frame connection and may quit the application. The built-in commands look up
 * nodes and texts in the scene and feed synthetic pointer and key input through the engine's usual
 * entry points.
 */
#include "engine/script_driver.h"

#include "engine/mask.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "engine/application.h"
#include "engine/canvas_group.h"
#include "engine/clock.h"
#include "engine/component_registry.h"
#include "engine/controller_registry.h"
#include "engine/event_system.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/raycaster.h"
#include "engine/renderer.h"
#include "engine/rich_text.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/tween_manager.h"

namespace Engine {
namespace {

// Carriage returns count as blanks, so scripts with Windows line ends load the same. A line of
// blanks gives an empty string.
std::string Trim(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

// Splits on blanks; "double quotes" group words, with \" and \\ inside.
bool Tokenize(std::string_view line, std::vector<std::string>& out, std::string& error) {
  // Quotes only group when they open a token: "" passes an empty argument, while a"b stays one
  // word with its quote. Text right after a closing quote starts a new token.
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string tok;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        // The backslash keeps whatever character follows, so \n inside quotes gives the letter n
        // and not a line break.
        if (line[i] == '\\' && i + 1 < line.size()) {
          tok += line[i + 1];
          i += 2;
          continue;
        }
        if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        }
        tok += line[i++];
      }
      if (!closed) {
        error = "unclosed quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tok += line[i++];
    }
    out.push_back(std::move(tok));
  }
  return true;
}

// Removes the quotes only if they enclose the whole text as one token. The text "a" "b" also
// begins and ends with a quote but splits in two, so it stays as written.
std::string Unquote(const std::string& s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
    std::vector<std::string> toks;
    std::string err;
    if (Tokenize(s, toks, err) && toks.size() == 1) return toks[0];
  }
  return s;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The whole text must be a finite number: "1e3" passes, while "3s", "inf" and an empty string do
// not.
bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// A JSON value, or the text as a JSON string when it is not JSON.
nlohmann::json AsJson(const std::string& text) {
  // The false argument turns exceptions off, and a failed parse comes back as a discarded value.
  // So 12 becomes a number and hello becomes the string "hello".
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return nlohmann::json(text);
  return j;
}

// Full transparency counts as hidden, whether it comes from the text's own colour or from a canvas
// group. Masks are not considered here; Tap checks them for its own target.
bool IsVisible(const Text& t) {
  const Node& n = t.node();
  return t.isActiveAndEnabled() && n.activeInHierarchy() && t.color().a > 0 && CanvasGroup::EffectiveAlpha(n) > 0;
}

// Adds a node's own texts before those of its children, so later entries are drawn on top.
// FindText depends on this order.
void CollectTexts(const Node& n, std::vector<Text*>& out) {
  if (!n.activeSelf() || n.destroying()) return;
  for (Text* t : n.GetComponents<Text>())
    if (IsVisible(*t)) out.push_back(t);
  for (const auto& c : n.children()) CollectTexts(*c, out);
}

std::vector<Text*> AllVisibleTexts() {
  std::vector<Text*> out;
  for (const auto& r : Scene::Current().roots()) CollectTexts(*r, out);
  return out;
}

// Whether `key` holds a string (a value of the other kind reads as the default).
bool IsStringPref(const std::string& key) {
  // Passed as the default value, so getting it back means there is no string under the key.
  static const std::string kSentinel = "\x01lorvane-no-string\x01";
  return Prefs::GetString(key, kSentinel) != kSentinel;
}

// A number comes back as decimal text, which expect-pref parses into a number again: a stored 5
// becomes "5" and then compares equal to 5.
std::optional<std::string> ReadStoredPref(const std::string& key) {
  if (!Prefs::HasKey(key)) return std::nullopt;
  return IsStringPref(key) ? Prefs::GetString(key) : std::to_string(Prefs::GetInt(key));
}

// The ordered JSON type keeps the keys in the order in which Prefs lists them.
void DumpStoredPrefs(std::ostream& out) {
  nlohmann::ordered_json all = nlohmann::ordered_json::object();
  for (const auto& [key, value] : Prefs::Entries()) {
    if (IsStringPref(key))
      all[key] = value;
    else
      all[key] = Prefs::GetInt(key);
  }
  out << all.dump(2) << "\n";
}

// The leading slash makes the match begin at a whole node name: "Button" finds "Root/Button" but
// not "Root/OkButton". Only active nodes are visited.
Node* FindBySuffix(const std::string& path) {
  Node* found = nullptr;
  const std::string tail = "/" + path;
  Scene::Current().VisitActive([&](Node& n) {
    const std::string p = n.Path();
    if (p == path || (p.size() > tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0))
      found = &n;  // the last in drawing order is the top-most
  });
  return found;
}

}  // namespace

// The newest driver becomes the current one. Preferences go to the engine's own store and output
// to the console streams until other hooks are set.
ScriptDriver::ScriptDriver()
    : prefReader_(ReadStoredPref), prefDumper_(DumpStoredPrefs), out_(&std::cout), err_(&std::cerr) {
  current_ = this;
  RegisterBuiltins();
}

// A driver created later may have taken over as current, and its entry must survive this one's
// end.
ScriptDriver::~ScriptDriver() {
  if (current_ == this) current_ = nullptr;
}

// The name is copied before the definition is moved from. Registering a name again replaces the
// earlier definition, built-ins included.
void ScriptDriver::RegisterCommand(CommandDef def) {
  std::string name = def.name;
  defs_[name] = std::move(def);
}

// Adds up pairs of number and unit, and the sign covers the whole sum: "1d2h" is 86400 + 7200 =
// 93600 seconds and "-1h30m" is -5400. On failure `out` is left untouched.
bool ScriptDriver::ParseDuration(std::string_view text, TimeSpan& out) {
  std::string s = Trim(text);
  if (s.empty()) return false;
  double sign = 1;
  std::size_t i = 0;
  if (s[0] == '-' || s[0] == '+') {
    sign = s[0] == '-' ? -1 : 1;
    i = 1;
  }
  double seconds = 0;
  bool any = false;
  while (i < s.size()) {
    const std::size_t start = i;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
    // Fails when no digits come before the unit or when the text ends without one, so a bare "90"
    // is refused.
    if (i == start || i >= s.size()) return false;
    double value = 0;
    if (!ParseNumber(s.substr(start, i - start), value)) return false;
    switch (s[i]) {
      case 'd': seconds += value * 86400; break;
      case 'h': seconds += value * 3600; break;
      case 'm': seconds += value * 60; break;
      case 's': seconds += value; break;
      default: return false;
    }
    ++i;
    any = true;
  }
  if (!any) return false;
  out = TimeSpan::FromSeconds(sign * seconds);
  return true;
}

// Resets the whole run state, so one driver can load another script after a finished one. Text
// without commands loads successfully and gives an empty run.
bool ScriptDriver::Load(std::string_view text, std::string& error) {
  commands_.clear();
  next_ = 0;
  call_ = 0;
  running_ = false;
  finished_ = false;
  settled_ = false;
  exitCode_ = kExitOk;
  failure_.clear();
  int lineNo = 0;
  std::size_t pos = 0;
  // The last line needs no newline: pos is then set to size + 1, which ends the loop. Text that
  // does end in a newline gives one more empty line, which is skipped.
  while (pos <= text.size()) {
    const std::size_t nl = text.find('\n', pos);
    const std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // Returns false so that callers can return its result directly, and clears the commands so a
    // half-read script cannot run.
    auto fail = [&](const std::string& msg) {
      error = "script:" + std::to_string(lineNo) + ": " + msg;
      commands_.clear();
      return false;
    };
    const auto blank = line.find_first_of(" \t");
    Command c;
    c.line = lineNo;
    c.name = line.substr(0, blank);
    auto it = defs_.find(c.name);
    if (it == defs_.end()) return fail("unknown command '" + c.name + "'");
    const CommandDef& def = it->second;
    const std::string rest = blank == std::string::npos ? std::string{} : Trim(line.substr(blank));
    std::string tokError;
    // With maxArgs 3, the rest "save /name Ann Lee" becomes "save", "/name" and "Ann Lee", so the
    // last argument needs no quotes around its blanks.
    if (def.restOfLine && def.maxArgs > 0) {
      // Leading words as tokens, the last argument is the remainder of the line.
      std::string remaining = rest;
      // Leading words are cut at the first blank before quotes are looked at, so these arguments
      // cannot hold blanks even when quoted.
      for (int a = 0; a + 1 < def.maxArgs && !remaining.empty(); ++a) {
        std::vector<std::string> first;
        const auto sp = remaining.find_first_of(" \t");
        const std::string word = remaining.substr(0, sp);
        if (!Tokenize(word, first, tokError)) return fail(tokError);
        c.args.push_back(first.empty() ? std::string{} : first[0]);
        remaining = sp == std::string::npos ? std::string{} : Trim(remaining.substr(sp));
      }
      if (!remaining.empty()) c.args.push_back(Unquote(remaining));
    } else if (!Tokenize(rest, c.args, tokError)) {
      return fail(tokError);
    }
    const int n = static_cast<int>(c.args.size());
    // Counting comes before the command's own check, so checks and run functions can index the
    // arguments up to minArgs without testing the size.
    if (n < def.minArgs || n > def.maxArgs) {
      std::string want = def.minArgs == def.maxArgs ? std::to_string(def.minArgs)
                                                      : std::to_string(def.minArgs) + " to " +
                                                            std::to_string(def.maxArgs);
      return fail("'" + c.name + "' takes " + want + (def.maxArgs == 1 ? " argument" : " arguments") + ", got " +
                  std::to_string(n));
    }
    // Arguments are validated while loading, which is why the run functions parse them again
    // without handling errors.
    if (def.check)
      if (auto e = def.check(c); !e.empty()) return fail(e);
    commands_.push_back(std::move(c));
  }
  return true;
}

// The path "-" reads standard input to its end. Files are opened in binary mode, and Load trims
// any carriage returns.
bool ScriptDriver::LoadFile(const std::string& path, std::string& error) {
  std::string text;
  if (path == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = "script: cannot read '" + path + "'";
      return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return Load(text, error);
}

// Keeps a plain pointer to the application for Finish and the pause commands, so the application
// has to outlive the script's run.
void ScriptDriver::Attach(Application& app) {
  app_ = &app;
  frameConnection_ = app.BeforeFrame.Connect([this] { Step(); });
}

// Tweens that are not playing or have a negative loop count are left out, so they cannot hold a
// command back. One registered busy check returning true is enough to make the views busy.
bool ScriptDriver::Idle() const {
  bool busy = false;
  TweenManager::ForEachActive([&](const Tween& t) {
    if (t.IsPlaying() && t.loops() >= 0) busy = true;
  });
  if (busy) return false;
  for (const auto& check : busyChecks_)
    if (check && check()) return false;
  return true;
}

// A failure quits the attached application in any case, a success only with quitAtEnd_ or
// forceQuit. Otherwise the application goes on running without the script.
void ScriptDriver::Finish(int code, bool forceQuit) {
  finished_ = true;
  exitCode_ = code;
  frameConnection_.Reset();
  if (app_ && (code != kExitOk || quitAtEnd_ || forceQuit)) app_->Quit(code);
}

void ScriptDriver::Fail(const Command& c, const std::string& message) {
  failure_ = "script:" + std::to_string(c.line) + ": " + message;
  (*err_) << failure_ << std::endl;
  Finish(kExitFailed);
}

// At most one command advances per frame. Three commands that finish on their first call, with
// idle views, run in frames 2, 3 and 4; the script ends in frame 4 with quitAtEnd_ and in frame 5
// without it.
void ScriptDriver::Step() {
  if (finished_) return;
  // The first frame lays the views out and draws them; nothing is where it
  // will be before it has run.
  if (!settled_) {
    settled_ = true;
    return;
  }
  // Reached by an empty script, or one frame after the last command when quitAtEnd_ is off.
  if (next_ >= commands_.size()) {
    Finish(kExitOk);
    return;
  }
  const Command& c = commands_[next_];
  // Load has looked this name up already, and definitions are replaced but not removed, so at()
  // finds it.
  const CommandDef& def = defs_.at(c.name);
  if (!running_) {
    // Idleness is required only before a command starts; an animation set off by its own first
    // call does not stop the later ones. The wait adds up unscaled time, so a paused or slowed
    // game still reaches the timeout.
    if (def.waitsForIdle && !Idle()) {
      idleWaited_ += Time::unscaledDeltaTime();
      if (idleWaited_ > idleTimeout_) {
        std::ostringstream msg;
        msg << "expected idle views before '" << c.name << "' got busy views for " << idleTimeout_ << " s";
        Fail(c, msg.str());
      }
      return;
    }
    running_ = true;
    call_ = 0;
    idleWaited_ = 0;
    // Measured on the unscaled clock, which the wait command compares against.
    commandStart_ = Time::unscaledTime();
    OnCommand(c);
  }
  // The first call gets number 0, which commands of several frames use to tell press from release.
  // A definition without a run function is done at once.
  const Result r = def.run ? def.run(*this, c, call_++) : Result::Done();
  switch (r.kind) {
    case Result::Kind::Continue: return;
    case Result::Kind::Failed: Fail(c, r.message); return;
    case Result::Kind::Done:
      // Cleared so that the next Step treats the following command as new, with its own idle wait
      // and a call number of 0.
      running_ = false;
      ++next_;
      // Quit and similar commands may have ended the run themselves.
      if (!finished_ && next_ >= commands_.size() && quitAtEnd_) Finish(kExitOk);
      return;
  }
}

// A custom resolver replaces both searches, even when it finds nothing. Otherwise an active node
// at the exact path from a root wins over a match on the end of a path.
Node* ScriptDriver::ResolveNode(const std::string& path) const {
  if (resolver_) return resolver_(path);
  if (Node* n = Scene::Current().Find(path); n && n->activeInHierarchy()) return n;
  return FindBySuffix(path);
}

// Accepts the text with or without its tags, so "<b>Play</b>" is found as Play. Of several matches
// the last one wins, being the top-most in drawing order.
Text* ScriptDriver::FindText(const std::string& text) const {
  Text* found = nullptr;
  for (Text* t : AllVisibleTexts())
    if (t->text() == text || RichText::Strip(t->text()) == text) found = t;
  return found;
}

std::vector<std::string> ScriptDriver::VisibleTexts() const {
  std::vector<std::string> out;
  for (Text* t : AllVisibleTexts()) out.push_back(RichText::Strip(t->text()));
  return out;
}

// Call 0 presses and the next call releases. The centre is computed on both calls, so a node that
// moves in between is released where it is then.
ScriptDriver::Result ScriptDriver::Tap(Node& node, const std::string& what, int call) {
  const Vector2 center = node.rectTransform().worldRect().center();
  if (call == 0) {
    // A row scrolled out of its list is not there for a player: the tap
    // would land on whatever lies behind it (a dialog's backdrop, say).
    if (!Mask::IsPointVisible(node, center)) return Result::Fail("expected " + what + " visible, a mask hides it");
    Node* hit = Raycaster::Raycast(center);
    if (!hit) return Result::Fail("expected " + what + " under the pointer got nothing");
    // The hit may lie inside the target, like a label on a button, or around it, like the button
    // that takes the pointer for its label. Anything else covers the target.
    if (hit != &node && !hit->IsDescendantOf(node) && !node.IsDescendantOf(*hit))
      return Result::Fail("expected " + what + " under the pointer got " + hit->Path());
    EventSystem::Current().PointerDown(EventSystem::kSyntheticPointer, center);
    return Result::Continue();
  }
  // Released a frame later, so pressed looks get drawn like a real tap.
  EventSystem::Current().PointerUp(EventSystem::kSyntheticPointer, center);
  return Result::Done();
}

// Lists inactive nodes too, marked as such, with two blanks of indent per level and the world
// rectangle as x, y, width, height.
void ScriptDriver::DumpTree(std::ostream& out) {
  std::function<void(const Node&, int)> dump = [&](const Node& n, int depth) {
    const Rect r = n.rectTransform().worldRect();
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << n.name();
    if (!n.activeSelf()) out << " (inactive)";
    out << " [" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "]";
    for (const auto& c : n.components()) {
      const Component& component = *c;  // a plain reference keeps typeid free of side effects
      out << " " << TemplateTypeName(typeid(component));
      if (auto* t = dynamic_cast<const Text*>(c.get())) {
        out << "=" << Quoted(RichText::Strip(t->text()));
        if (t->direction() == TextDirection::RightToLeft) out << " rtl";
      }
    }
    out << "\n";
    for (const auto& ch : n.children()) dump(*ch, depth + 1);
  };
  for (const auto& r : Scene::Current().roots()) dump(*r, 0);
  out.flush();
}

// The entries give the name, the least and greatest argument count, whether the last argument
// takes the rest of the line, whether to wait for idle views, the check made at load and the run
// function.
void ScriptDriver::RegisterBuiltins() {
  // Builds a check for a first argument that must not be negative; `positive` refuses zero as
  // well. `what` names the argument in the message.
  auto number = [](const char* what, bool positive) {
    return [what, positive](const Command& c) -> std::string {
      double v = 0;
      if (!ParseNumber(c.args[0], v) || v < 0 || (positive && v <= 0))
        return std::string("bad ") + what + " '" + c.args[0] + "'";
      return {};
    };
  };

  // Does not wait for idle views, so a script can pause in the middle of an animation. Its time
  // starts with its first call, and "wait 0" ends on that call.
  RegisterCommand({"wait", 1, 1, false, false, number("seconds", false),
                   [](ScriptDriver& d, const Command& c, int) {
                     const double seconds = std::strtod(c.args[0].c_str(), nullptr);
                     // A little slack: frame times are floats and must not cost a whole extra frame.
                     return Time::unscaledTime() - d.commandStartTime() >= seconds - 1e-4 ? Result::Done()
                                                                                           : Result::Continue();
                   }});
  RegisterCommand({"frames", 1, 1, false, false,
                   [](const Command& c) -> std::string {
                     double v = 0;
                     if (!ParseNumber(c.args[0], v) || v < 0 || v != std::floor(v))
                       return "bad frame count '" + c.args[0] + "'";
                     return {};
                   },
                   [](ScriptDriver&, const Command& c, int call) {
                     // "frames 3" continues on calls 0, 1 and 2 and is done on call 3; "frames 0"
                     // is done at once.
                     return call >= std::lround(std::strtod(c.args[0].c_str(), nullptr)) ? Result::Done() : Result::Continue();
                   }});
  // The node is looked up again on each call, so one that vanishes after the press fails the
  // command and no stale pointer is used.
  RegisterCommand({"tap", 1, 1, false, true, nullptr, [](ScriptDriver& d, const Command& c, int call) {
                     Node* n = d.ResolveNode(c.args[0]);
                     if (!n || !n->activeInHierarchy()) return Result::Fail("expected node " + c.args[0] + " got none");
                     return d.Tap(*n, c.args[0], call);
                   }});
  // The release call searches for the text again, so it must still be on screen one frame after
  // the press.
  RegisterCommand({"tap-text", 1, 1, true, true, nullptr, [](ScriptDriver& d, const Command& c, int call) {
                     Text* t = d.FindText(c.args[0]);
                     if (!t) {
                       std::string got;
                       for (const auto& s : d.VisibleTexts()) got += (got.empty() ? "" : ", ") + Quoted(s);
                       return Result::Fail("expected a text " + Quoted(c.args[0]) + " got [" + got + "]");
                     }
                     return d.Tap(t->node(), Quoted(c.args[0]), call);
                   }});
  // Not in the base protocol: a finger drag, for scroll views and pagers.
  RegisterCommand({"drag", 3, 4, false, true,
                   [](const Command& c) -> std::string {
                     // Starts at 1 because argument 0 is the node path. Index 3 is the optional
                     // duration, which must be above zero, while the two offsets may be negative.
                     for (std::size_t i = 1; i < c.args.size(); ++i) {
                       double v = 0;
                       if (!ParseNumber(c.args[i], v)) return "bad number '" + c.args[i] + "'";
                       if (i == 3 && v <= 0) return "bad seconds '" + c.args[i] + "'";
                     }
                     return {};
                   },
                   [](ScriptDriver& d, const Command& c, int call) {
                     Node* n = d.ResolveNode(c.args[0]);
                     if (!n || !n->activeInHierarchy()) return Result::Fail("expected node " + c.args[0] + " got none");
                     // Worked out on each call, but only the first value is kept in dragFrom_. The
                     // node may scroll along with the finger, and following it would add its own
                     // movement to the drag.
                     const Vector2 start = n->rectTransform().worldRect().center();
                     const Vector2 delta{static_cast<float>(std::strtod(c.args[1].c_str(), nullptr)),
                                         static_cast<float>(std::strtod(c.args[2].c_str(), nullptr))};
                     const double seconds = c.args.size() > 3 ? std::strtod(c.args[3].c_str(), nullptr) : 0.25;
                     // Counts 60 steps per second, so the default 0.25 s gives 15 moves. The
                     // minimum of one keeps the division below from dividing by zero.
                     const int steps = std::max(1, static_cast<int>(std::lround(seconds * 60)));
                     EventSystem& es = EventSystem::Current();
                     if (call == 0) {
                       // Anything under the pointer will do here, unlike in Tap, which insists on
                       // the target or a relative of it.
                       if (!Raycaster::Raycast(start)) return Result::Fail("expected " + c.args[0] + " under the pointer got nothing");
                       d.dragFrom_ = start;
                       es.PointerDown(EventSystem::kSyntheticPointer, start);
                       return Result::Continue();
                     }
                     // With 15 steps, call 1 moves by 1/15 of the distance and call 15 by all of
                     // it, then releases in that same call.
                     const float t = static_cast<float>(std::min(call, steps)) / static_cast<float>(steps);
                     es.PointerMove(EventSystem::kSyntheticPointer, d.dragFrom_ + delta * t);
                     if (call < steps) return Result::Continue();
                     es.PointerUp(EventSystem::kSyntheticPointer, d.dragFrom_ + delta);
                     return Result::Done();
                   }});
  // The key stays down from one frame to the next, so code that polls for a held key can see it.
  auto press = [](Key key) {
    return [key](ScriptDriver&, const Command&, int call) {
      if (call == 0) {
        Input::PressKey(key);
        return Result::Continue();
      }
      Input::ReleaseKey(key);
      return Result::Done();
    };
  };
  // The desktop back key; the game treats Escape and the Android back key alike.
  RegisterCommand({"back", 0, 0, false, true, nullptr, press(Key::Escape)});
  RegisterCommand({"key", 1, 1, false, true,
                   [](const Command& c) -> std::string {
                     Key k;
                     return Input::KeyFromName(c.args[0], k) ? std::string{} : "unknown key '" + c.args[0] + "'";
                   },
                   [press](ScriptDriver& d, const Command& c, int call) {
                     // The check at load accepted this name, so k is set here. Building the press
                     // function anew on each call loses nothing, as the call number tells which
                     // half is due.
                     Key k = Key::Other;
                     Input::KeyFromName(c.args[0], k);
                     return press(k)(d, c, call);
                   }});
  // Looks once and does not retry; waiting for idle views beforehand is what lets a change on
  // screen settle.
  RegisterCommand({"expect-text", 1, 1, true, true, nullptr, [](ScriptDriver& d, const Command& c, int) {
                     if (d.FindText(c.args[0])) return Result::Done();
                     std::string got;
                     for (const auto& s : d.VisibleTexts()) got += (got.empty() ? "" : ", ") + Quoted(s);
                     return Result::Fail("expected text " + Quoted(c.args[0]) + " got [" + got + "]");
                   }});
  // Takes the key, a JSON pointer into the stored value and the expected value. As the last
  // argument runs to the end of the line, JSON with blanks can be written without quotes.
  RegisterCommand(
      {"expect-pref", 3, 3, true, true,
       [](const Command& c) -> std::string {
         const std::string& p = c.args[1];
         // Both signs stand for the whole value, as does an empty pointer. Other pointers are
         // parsed here so that a malformed one stops the script at load.
         if (p == "." || p == "-") return {};
         if (!p.empty() && p[0] != '/') return "bad JSON pointer '" + p + "' (start it with /, or . for the whole value)";
         try {
           (void)nlohmann::json::json_pointer(p);
         } catch (const nlohmann::json::exception&) {
           return "bad JSON pointer '" + p + "'";
         }
         return {};
       },
       [](ScriptDriver& d, const Command& c, int) {
         if (!d.prefReader_) return Result::Fail("expected preference " + c.args[0] + " got no preference store");
         const auto stored = d.prefReader_(c.args[0]);
         if (!stored) return Result::Fail("expected preference " + c.args[0] + " got no such key");
         const nlohmann::json doc = AsJson(*stored);
         const std::string& p = c.args[1];
         nlohmann::json actual;
         if (p == "." || p == "-" || p.empty()) {
           actual = doc;
         } else {
           const nlohmann::json::json_pointer ptr(p);
           // Tested first because at() throws for a missing path, and this way the script gets a
           // readable failure.
           if (!doc.contains(ptr))
             return Result::Fail("expected " + c.args[0] + " " + p + " = " + c.args[2] + " got no value there");
           actual = doc.at(ptr);
         }
         // Load has already removed one pair of outer quotes, so "10" arrives as 10 and compares
         // as a number. Writing "\"10\"" expects the string.
         const nlohmann::json want = AsJson(c.args[2]);
         // Compares JSON values, not text, so spacing and the order of object keys do not matter,
         // and 1 equals 1.0.
         if (actual == want) return Result::Done();
         return Result::Fail("expected " + c.args[0] + " " + p + " = " + want.dump() + " got " + actual.dump());
       }});
  RegisterCommand({"screenshot", 1, 1, true, true,
                   [](const Command& c) -> std::string {
                     const std::string& f = c.args[0];
                     // Five characters are the least that leave a name before the extension. The
                     // comparison is case-sensitive, so "a.PNG" is refused.
                     if (f.size() < 5 || f.compare(f.size() - 4, 4, ".png") != 0) return "screenshot needs a .png file";
                     return {};
                   },
                   [](ScriptDriver& d, const Command& c, int) {
                     std::string error;
                     bool ok = false;
                     // A registered writer takes precedence over the current renderer and supplies
                     // its own error text.
                     if (d.screenshotWriter_) {
                       ok = d.screenshotWriter_(c.args[0], error);
                     } else if (Renderer* r = Renderer::Current()) {
                       ok = r->SaveScreenshot(c.args[0]);
                       if (!ok) error = "the renderer could not write it";
                     } else {
                       error = "no renderer";
                     }
                     return ok ? Result::Done() : Result::Fail("expected a screenshot in " + c.args[0] + " got " + error);
                   }});
  RegisterCommand({"dump-tree", 0, 0, false, true, nullptr, [](ScriptDriver& d, const Command&, int) {
                     DumpTree(d.out());
                     return Result::Done();
                   }});
  RegisterCommand({"dump-prefs", 0, 0, false, true, nullptr, [](ScriptDriver& d, const Command&, int) {
                     // The dump hook can be absent when preferences are not backed by a store,
                     // which fails the command.
                     if (!d.prefDumper_) return Result::Fail("expected preferences got no preference store");
                     d.prefDumper_(d.out());
                     d.out().flush();
                     return Result::Done();
                   }});
  RegisterCommand({"set-clock", 1, 1, false, true,
                   [](const Command& c) -> std::string {
                     return DateTime::Parse(c.args[0]) ? std::string{} : "bad ISO 8601 time '" + c.args[0] + "'";
                   },
                   [](ScriptDriver&, const Command& c, int) {
                     // The same text passed the check at load, so the parsed time is not empty
                     // here.
                     Clock::Set(*DateTime::Parse(c.args[0]));
                     return Result::Done();
                   }});
  RegisterCommand({"advance-clock", 1, 1, false, true,
                   [](const Command& c) -> std::string {
                     TimeSpan s;
                     return ParseDuration(c.args[0], s) ? std::string{}
                                                        : "bad duration '" + c.args[0] + "' (like 25h, 7d, 90m, 30s)";
                   },
                   [](ScriptDriver&, const Command& c, int) {
                     TimeSpan s;
                     ParseDuration(c.args[0], s);
                     // A real clock cannot be moved: freeze it at now first.
                     if (!Clock::IsManual()) Clock::Set(Clock::UtcNow());
                     Clock::Advance(s);
                     return Result::Done();
                   }});
  // Uses the attached application first and the current one otherwise, so these commands also work
  // on a driver stepped without Attach.
  auto pause = [](bool paused) {
    return [paused](ScriptDriver& d, const Command&, int) {
      Application* app = d.app_ ? d.app_ : Application::Current();
      if (!app) return Result::Fail(std::string("expected an application to ") + (paused ? "pause" : "resume") +
                                    " got none");
      app->SetPaused(paused);
      return Result::Done();
    };
  };
  RegisterCommand({"pause-app", 0, 0, false, true, nullptr, pause(true)});
  RegisterCommand({"resume-app", 0, 0, false, true, nullptr, pause(false)});
  // Skips the idle wait, so endless activity cannot hold it up. Forcing the quit ends the
  // application even with quitAtEnd_ off, and the commands after it do not run.
  RegisterCommand({"quit", 0, 0, false, false, nullptr, [](ScriptDriver& d, const Command&, int) {
                     d.Finish(kExitOk, true);
                     // Finish can only quit an attached application, so a driver without one turns
                     // to the current application here.
                     if (!d.app_)
                       if (Application* app = Application::Current()) app->Quit(kExitOk);
                     return Result::Done();
                   }});
}

}  // namespace Engine
