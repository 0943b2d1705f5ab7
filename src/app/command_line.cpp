/*
 * Turns the argument strings into a ParseResult by walking them once from left to right and
 * comparing each with the known options. An option with a value takes the next argument, checks it
 * and stores it in the options. The first bad argument ends the walk with an error text, and the
 * options then hold whatever was read before it, so callers must look at the error first. The help
 * text is a separate constant: a new option or a changed default has to be entered there by hand.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/date_time.h"

namespace Lorvane::App {
namespace {

// Succeeds when the whole text is one number that fits T. "12x" stops before the end, an empty
// text has no digits, and a value too large for T gives an error code, so all three return false.
// Spaces or a plus sign in front are refused too, and so is a minus sign when T is unsigned.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

std::string UsageText() {
  return "usage: lorvane [options]\n"
         "  --help                 show this help and exit\n"
         "  --version              print the version and exit\n"
         "  --data-dir DIR         player data folder (default $XDG_DATA_HOME/lorvane or ~/.local/share/lorvane)\n"
         "  --assets DIR           packed assets folder (default: the build's assets)\n"
         "  --headless             no window, no sound; fixed 1/60 s frames as fast as possible\n"
         "  --window WxH           window size (default 540x960)\n"
         "  --seed N               seed of the global random generator\n"
         "  --now ISO8601          wall clock at start, e.g. 2026-12-23T09:00:00Z\n"
         "  --version-code N       the installed version code the game reports\n"
         "  --language NAME        content and interface language (e.g. English)\n"
         "  --frames N             quit after N frames\n"
         "  --script FILE          run a script of commands (- reads standard input)\n"
         "  --screenshot PNG       save the last frame as PNG at exit\n"
         "  --autoplay N           a bot plays N levels through the real screens\n"
         "  --autoplay-accuracy P  share of right answers the bot gives (0..1, default 0.8)\n"
         "  --verbose              echo the log to standard error\n"
         "  --demo                 show the engine demo screen (texts in five scripts, a long list)\n";
}

// The program name must not be in args, because the walk starts at index 0 and would call it an
// unknown option. A repeated option overwrites the earlier value, and --help does not stop the
// walk, so a bad argument after it still gives an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  CommandLine& o = r.options;
  auto fail = [&](std::string message) {
    r.error = std::move(message);
    return r;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop's own step then passes it. The next argument is taken
    // whatever it looks like, even if it starts with dashes; at the end of the list out stays
    // untouched.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
    } else if (a == "--assets") {
      if (!value(o.assetsDir) || o.assetsDir.empty()) return fail("--assets needs a folder");
    } else if (a == "--window") {
      if (!value(v)) return fail("--window needs WxH");
      const auto x = v.find('x');
      // Splits at the first x, so 540x960x2 fails because "960x2" is not a number. The missing x
      // is tested first, since the substr calls depend on its position.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.windowWidth) ||
          !ParseNumber(v.substr(x + 1), o.windowHeight) || o.windowWidth < 90 || o.windowHeight < 160 ||
          o.windowWidth > 8192 || o.windowHeight > 8192)
        return fail("--window: '" + v + "' is not a size like 540x960");
    } else if (a == "--seed") {
      std::uint64_t s;
      if (!value(v) || !ParseNumber(v, s)) return fail("--seed needs a non-negative whole number");
      o.seed = s;
    } else if (a == "--now") {
      if (!value(v) || !Engine::DateTime::Parse(v)) return fail("--now: '" + v + "' is not an ISO 8601 date-time");
      // Parsing is just the check; the text itself is kept.
      o.now = v;
    } else if (a == "--version-code") {
      int code;
      if (!value(v) || !ParseNumber(v, code)) return fail("--version-code needs a whole number");
      o.versionCode = code;
    } else if (a == "--language") {
      if (!value(v) || v.empty()) return fail("--language needs a language name");
      o.language = v;
    } else if (a == "--frames") {
      long n;
      // Zero is refused because 0 is the default of frames when the option is not given.
      if (!value(v) || !ParseNumber(v, n) || n <= 0) return fail("--frames needs a positive whole number");
      o.frames = n;
    } else if (a == "--script") {
      if (!value(v) || v.empty()) return fail("--script needs a file (or -)");
      o.script = v;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a PNG file name");
      o.screenshot = v;
    } else if (a == "--autoplay") {
      int n;
      if (!value(v) || !ParseNumber(v, n) || n <= 0) return fail("--autoplay needs a positive whole number");
      o.autoplay = n;
    } else if (a == "--autoplay-accuracy") {
      char* end = nullptr;
      if (!value(v)) return fail("--autoplay-accuracy needs a number from 0 to 1");
      const double p = std::strtod(v.c_str(), &end);
      // If end is still at the start, no number was read, as with an empty text; if it stops
      // before the terminator, something follows the number, as in 0.5x.
      if (end == v.c_str() || *end != '\0' || p < 0 || p > 1) return fail("--autoplay-accuracy needs a number from 0 to 1");
      o.autoplayAccuracy = p;
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  return r;
}

}  // namespace Lorvane::App
