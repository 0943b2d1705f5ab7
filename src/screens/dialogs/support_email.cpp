/*
 * Builds a mailto link whose body reports the device and the player's state. Gather collects the
 * facts from the running game, then Link joins the address with Subject and Body, which pass their
 * text values through Encode. Gather is the one step that reads global state; the others depend
 * only on their arguments.
 */
#include "screens/dialogs/support_email.h"

#include <sys/utsname.h>

#include <cstdio>

#include "engine/application.h"
#include "engine/canvas.h"
#include "frame/shared_types.h"
#include "frame/system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/player_manager.h"
#include "screens/dialogs/dialog_links.h"

namespace Lorvane::Screens {

namespace {

constexpr const char* kLineBreak = "%0d%0a";

// Bytes from 0x80 up pass through, so multi-byte UTF-8 text stays whole. A space is also kept,
// while "%", "&" and "?" are not, so "A&B" encodes to "A%26B".
bool KeepAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == ' ' || c >= 0x80;
}

}  // namespace

std::string SupportEmail::Encode(const std::string& text) {
  std::string out;
  // The loop variable is unsigned so that bytes above 0x7F compare as 128 to 255; as negative
  // values they would fail the 0x80 test.
  for (unsigned char c : text) {
    if (KeepAsIs(c)) {
      out += static_cast<char>(c);
    } else {
      // Holds the percent sign, two hex digits and the terminating null.
      char buffer[4];
      std::snprintf(buffer, sizeof buffer, "%%%02X", c);
      out += buffer;
    }
  }
  return out;
}

std::string SupportEmail::Subject(const Facts& facts) { return Encode(facts.productName) + " Support"; }

std::string SupportEmail::Body(const Facts& facts) {
  std::string body;
  for (int i = 0; i < 10; ++i) body += kLineBreak;
  body += "Please don't delete the important info below!";
  auto line = [&body](const char* label, const std::string& value, bool lineBreak = true) {
    body += label;
    body += value;
    if (lineBreak) body += kLineBreak;
  };
  line("System Version:", Encode(facts.systemVersion));
  line("Model:", Encode(facts.model));
  line("Screen:", std::to_string(facts.screenWidth) + "×" + std::to_string(facts.screenHeight));
  line("Level:", std::to_string(facts.levelIndex + 1));
  line("Level Language:", Encode(facts.levelLanguage));
  line("APP Version:", Encode(facts.appVersion), false);
  return body;
}

std::string SupportEmail::Link(const std::string& address, const Facts& facts) {
  // An address is letters, digits and "@.+-_"; anything else (a "?" or a
  // line break in a mistyped setting) is encoded so it cannot add fields.
  std::string to;
  for (unsigned char c : address) {
    // Stricter than Encode: spaces and non-ASCII bytes are encoded here too, so "a b?c" becomes
    // "a%20b%3Fc".
    if (c == '@' || c == '+' || (c != ' ' && c < 0x80 && KeepAsIs(c))) {
      to += static_cast<char>(c);
    } else {
      char buffer[4];
      std::snprintf(buffer, sizeof buffer, "%%%02X", c);
      to += buffer;
    }
  }
  return "mailto:" + to + "?subject=" + Subject(facts) + "&body=" + Body(facts);
}

SupportEmail::Facts SupportEmail::Gather() {
  Facts facts;
  const auto* app = Engine::Application::Current();
  facts.productName = app ? app->options().title : std::string("Lorvane");
  utsname info{};
  // If uname fails, the system version and model stay empty and the rest is still filled in.
  if (uname(&info) == 0) {
    facts.systemVersion = std::string(info.sysname) + " " + info.release;
    facts.model = info.machine;
  }
  const Engine::Vector2 canvas = Engine::Canvas::Size();
  facts.screenWidth = app ? app->options().windowWidth : static_cast<int>(canvas.x);
  facts.screenHeight = app ? app->options().windowHeight : static_cast<int>(canvas.y);
  if (auto* registry = SystemManager::Current(); registry && registry->playerManager)
    facts.levelIndex = registry->playerManager->GetCurrentLevel(GameMode::Normal);
  facts.levelLanguage =
      std::string(GameFramework::Localization::kLanguageNames.Name(Game::GameplayLinks::Current().CurrentLanguage()));
  facts.appVersion = DialogLinks::Current().AppVersion();
  return facts;
}

}  // namespace Lorvane::Screens
