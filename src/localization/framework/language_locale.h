#pragma once
// The ICU locale of a language, for case mapping and line breaking: the
// configured two-letter ISO code when the system knows the language, else
// the code the language is written with.
#include <string>

#include "frame/shared_types.h"

namespace GameFramework::Localization {

class LanguageLocale {
 public:
  static std::string Of(Language language);
  // The built-in ISO 639-1 code ("en", "ar", "th", "nb" for Norwegian).
  static const char* IsoCode(Language language);
};

}  // namespace GameFramework::Localization
