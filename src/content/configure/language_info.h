#pragma once
// One language of the configuration's language list: whether it is offered,
// its names, ISO code and writing direction.
#include <string>

#include "frame/shared_types.h"

namespace GameFramework::Localization {

class LanguageInfo {
 public:
  LanguageInfo() = default;
  LanguageInfo(bool enable, ::GameFramework::Localization::Language language, std::string englishName, std::string displayName,
               std::string twoLetterISOLanguageName, bool isRightToLeft)
      : enable(enable),
        language(language),
        englishName(std::move(englishName)),
        displayName(std::move(displayName)),
        twoLetterISOLanguageName(std::move(twoLetterISOLanguageName)),
        isRightToLeft(isRightToLeft) {}

  // Only enabled languages become known to the game.
  bool Enable() const { return enable; }
  ::GameFramework::Localization::Language Language() const { return language; }
  const std::string& EnglishName() const { return englishName; }
  // The language's own name, shown on the language screen.
  const std::string& DisplayName() const { return displayName; }
  const std::string& TwoLetterISOLanguageName() const { return twoLetterISOLanguageName; }
  bool IsRightToLeft() const { return isRightToLeft; }

  bool operator==(const LanguageInfo&) const = default;

 private:
  bool enable = false;
  ::GameFramework::Localization::Language language = ::GameFramework::Localization::Language::English;
  std::string englishName;
  std::string displayName;
  std::string twoLetterISOLanguageName;
  bool isRightToLeft = false;
};

}  // namespace GameFramework::Localization
