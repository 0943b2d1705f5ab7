/*
 * Maps a language to a locale code, preferring the configured two-letter code when it is not empty
 * and falling back to a built-in table.
 */
#include "localization/framework/language_locale.h"

#include "localization/framework/localization_system.h"

namespace GameFramework::Localization {

const char* LanguageLocale::IsoCode(Language language) {
  static constexpr const char* kCodes[] = {"en", "es", "pt", "fr", "de", "it", "pl", "ru", "ar", "fi",
                                           "da", "th", "vi", "nb", "sv", "cs", "nl", "hu", "is"};
  // The enum's numeric value is the index, so the table must keep the order of the enumerators; a
  // value past its end yields "en".
  const auto i = static_cast<std::size_t>(language);
  return i < std::size(kCodes) ? kCodes[i] : "en";
}

std::string LanguageLocale::Of(Language language) {
  if (const auto* system = LocalizationSystem::Instance())
    if (const auto* info = system->FindLanguageInfo(language); info && !info->TwoLetterISOLanguageName().empty())
      return info->TwoLetterISOLanguageName();
  return IsoCode(language);
}

}  // namespace GameFramework::Localization
