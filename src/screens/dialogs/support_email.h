#pragma once
// The support e-mail link: a subject naming the product, and a body that
// leaves room for the player's words above the facts support needs
// (system, device, screen, level, language, version). The body is written
// for a mailto link: line breaks are "%0d%0a"; every value is
// percent-encoded so no value can end the body early or add a header.
#include <string>

namespace Lorvane::Screens {

class SupportEmail {
 public:
  struct Facts {
    std::string productName;
    std::string systemVersion;
    std::string model;
    int screenWidth = 0;
    int screenHeight = 0;
    // The player's current Normal level index (shown plus one).
    int levelIndex = 0;
    std::string levelLanguage;
    std::string appVersion;
  };

  static std::string Subject(const Facts& facts);
  static std::string Body(const Facts& facts);
  // "mailto:" address "?subject=" subject "&body=" body.
  static std::string Link(const std::string& address, const Facts& facts);
  // The facts of this run: product, system, machine, window, the player's
  // level and language, the version text of DialogLinks.
  static Facts Gather();
  // Percent-encodes everything but unreserved characters (and keeps "×").
  static std::string Encode(const std::string& text);
};

}  // namespace Lorvane::Screens
