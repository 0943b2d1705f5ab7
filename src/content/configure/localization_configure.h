/*
 * Keeps the language list in the order it was given, next to a separately stored default language.
 */
#pragma once
// The languages of the game, in display order, and the first-start language.
#include <vector>

#include "content/configure/language_configure.h"

namespace Lorvane::Configure::Configures {

class LocalizationConfigure {
 public:
  using Language = GameFramework::Localization::Language;

  LocalizationConfigure() = default;
  LocalizationConfigure(Language defaultLanguage, std::vector<LanguageConfigure> languages)
      : defaultLanguage(defaultLanguage), languageConfigures(std::move(languages)) {}
  // Held apart from the list: the constructor does not look it up there, so whoever needs its
  // entry has to search LanguageConfigures().
  Language DefaultLanguage() const { return defaultLanguage; }
  const std::vector<LanguageConfigure>& LanguageConfigures() const { return languageConfigures; }
  bool operator==(const LocalizationConfigure&) const = default;

 private:
  Language defaultLanguage = Language::English;
  std::vector<LanguageConfigure> languageConfigures;
};

}  // namespace Lorvane::Configure::Configures
