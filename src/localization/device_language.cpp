/*
 * Maps locale settings, locale names and language names to the game's Language values. The
 * environment and locale paths reduce their input to a bare code for FromIsoCode, while FromName
 * tries the name table first; nullopt means no match.
 */
#include "localization/device_language.h"

#include <cstdlib>
#include <string>

#include "localization/framework/language_locale.h"

namespace Lorvane::Localization {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // Changes ASCII letters only, so the result does not depend on the C locale and other UTF-8
  // bytes pass through untouched.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::optional<DeviceLanguage::Language> FromIsoCode(std::string_view code) {
  using GameFramework::Localization::kLanguageNames;
  using GameFramework::Localization::LanguageLocale;
  const std::string c = Lower(code);
  // Norwegian is written as Bokmål, Nynorsk or plain "no".
  if (c == "no" || c == "nb" || c == "nn") return DeviceLanguage::Language::Norwegian;
  for (std::size_t i = 0; i < kLanguageNames.Count(); ++i) {
    const auto language = static_cast<DeviceLanguage::Language>(i);
    if (c == LanguageLocale::IsoCode(language)) return language;
  }
  return std::nullopt;
}

}  // namespace

std::optional<DeviceLanguage::Language> DeviceLanguage::FromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides alone: LC_ALL set to "C" yields nullopt without looking
    // at LANG.
    if (value && *value) return FromLocaleName(value);
  }
  return std::nullopt;
}

std::optional<DeviceLanguage::Language> DeviceLanguage::FromLocaleName(std::string_view locale) {
  // language[_territory][.codeset][@modifier], or a BCP 47 tag with "-".
  const std::size_t end = locale.find_first_of("_-.@");
  const std::string_view code = locale.substr(0, end);
  if (code.size() < 2 || code.size() > 3) return std::nullopt;  // also "C" and "POSIX"
  return FromIsoCode(code);
}

std::optional<DeviceLanguage::Language> DeviceLanguage::FromName(std::string_view name) {
  using GameFramework::Localization::kLanguageNames;
  const std::string wanted = Lower(name);
  for (std::size_t i = 0; i < kLanguageNames.Count(); ++i)
    if (Lower(kLanguageNames.names[i]) == wanted) return static_cast<Language>(i);
  return FromIsoCode(name);
}

}  // namespace Lorvane::Localization
