#pragma once
// The interface language: which languages are known, which one is current,
// each language's text and image tables, and the one event raised when the
// language changes. Components reach the most recently built system through
// Instance(). Main thread only; the change event runs inside the write, so
// every listener has followed before SetCurrentLanguage returns.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/configure/language_info.h"
#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "localization/framework/localization_data.h"

namespace Engine {
class Sprite;
}

namespace GameFramework::Localization {

class LocalizationSystem {
 public:
  using LanguageChangedEvent = Event<LocalizationSystem*, const LanguageInfo&>;

  // Known languages are `languages` (the first entry of a language wins).
  // `current` becomes current when it is known; otherwise the error
  // "Language is not available." is logged and no language is current.
  LocalizationSystem(Language current, const std::vector<LanguageInfo>& languages);
  LocalizationSystem(const LocalizationSystem&) = delete;
  LocalizationSystem& operator=(const LocalizationSystem&) = delete;
  virtual ~LocalizationSystem();

  // The most recently constructed system that still exists; null otherwise.
  static LocalizationSystem* Instance() { return instance; }

  // The current language; English while none is current (only possible when
  // the configured default language is not enabled).
  Language CurrentLanguage() const { return currentLanguage.value_or(Language::English); }
  bool HasCurrentLanguage() const { return currentLanguage.has_value(); }
  // Makes `language` current and raises OnLanguageChanged once; does nothing
  // for a language that is not known or already current.
  void SetCurrentLanguage(Language language);
  // The entry of the current language; an empty left-to-right entry while
  // none is current.
  const LanguageInfo& CurrentLanguageInfo() const;
  LanguageChangedEvent& OnLanguageChanged() { return onLanguageChanged; }

  bool IsKnownLanguage(Language language) const;
  // The known languages in configuration order.
  const std::vector<LanguageInfo>& GetKnownLanguages() const { return languageInfos; }
  // The entry of a known language; null for any other.
  const LanguageInfo* FindLanguageInfo(Language language) const;

  // Stores or replaces the tables of a known language; ignored otherwise.
  void UpdateLocalizationData(Language language, LocalizationData data);
  // True once tables of the language were stored.
  bool HasLocalizationData(Language language) const { return localizationDataMap.contains(language); }
  // The tables of a language; null when none were stored.
  const LocalizationData* FindLocalizationData(Language language) const;

  // Look-ups in the current language (false while none is current).
  bool TryGetText(std::string_view key, std::string& text) const;
  // The table key of the plural form of `key` that suits `count` in the
  // current language: "key#one", "key#few", ... by the language's own plural
  // rules, when the table has that form; `key` itself otherwise. Tables add
  // forms only where the plain text reads wrong for some counts.
  std::string PluralKey(std::string_view key, long long count) const;
  bool TryGetSprite(std::string_view key, std::shared_ptr<Engine::Sprite>& sprite) const;
  // Look-ups in `language`: false (and an empty result) when its tables are
  // not loaded or lack the key.
  bool TryGetText(Language language, std::string_view key, std::string& text) const;
  bool TryGetSprite(Language language, std::string_view key, std::shared_ptr<Engine::Sprite>& sprite) const;

 private:
  static inline LocalizationSystem* instance = nullptr;

  std::vector<LanguageInfo> languageInfos;
  std::map<Language, std::size_t> languageInfoMap;  // index into languageInfos
  std::map<Language, LocalizationData> localizationDataMap;
  std::optional<Language> currentLanguage;
  LanguageChangedEvent onLanguageChanged;
};

}  // namespace GameFramework::Localization
