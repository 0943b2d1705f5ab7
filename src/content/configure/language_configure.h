/*
 * Pairs a language's description with its level counts and hands both out by const reference.
 */
#pragma once
// One entry of the language list: the language and its level counts.
#include "content/configure/language_info.h"
#include "content/configure/language_level_configure.h"

namespace Lorvane::Configure::Configures {

class LanguageConfigure {
 public:
  // A default entry describes English, is not enabled and has an empty list of level counts, as
  // its two members' own defaults say.
  LanguageConfigure() = default;
  LanguageConfigure(GameFramework::Localization::LanguageInfo info, LanguageLevelConfigure levels)
      : languageInfo(std::move(info)), languageLevelConfig(std::move(levels)) {}
  const GameFramework::Localization::LanguageInfo& LanguageInfo() const { return languageInfo; }
  const LanguageLevelConfigure& LanguageLevelConfig() const { return languageLevelConfig; }
  bool operator==(const LanguageConfigure&) const = default;

 private:
  GameFramework::Localization::LanguageInfo languageInfo;
  LanguageLevelConfigure languageLevelConfig;
};

}  // namespace Lorvane::Configure::Configures
