/*
 * Keeps the known languages, the current one and each language's tables, and answers text and
 * image lookups from them. The constructor fixes the first language and publishes the object
 * through a shared instance pointer. Lookups without a language go through the current one to the
 * overloads that name it, and a miss gives false with an emptied result. Tables are stored
 * separately from the language switch, so a language can be current before its tables exist.
 */
#include "localization/framework/localization_system.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "frame/log_manager.h"

namespace GameFramework::Localization {

LocalizationSystem::LocalizationSystem(Language current, const std::vector<LanguageInfo>& languages) {
  for (const auto& info : languages) {
    if (languageInfoMap.contains(info.Language())) continue;
    // The index is taken before the push, so it equals the new entry's position: the first
    // language gets 0. A repeated language keeps its first entry.
    languageInfoMap.emplace(info.Language(), languageInfos.size());
    languageInfos.push_back(info);
  }
  // Nobody listens yet, so making the first language current is a plain change.
  if (IsKnownLanguage(current))
    SetCurrentLanguage(current);
  else
    LogManager::LogError("Language is not available.");
  instance = this;
}

LocalizationSystem::~LocalizationSystem() {
  // A system constructed later has taken over the pointer, and destroying this one must not clear
  // it.
  if (instance == this) instance = nullptr;
}

void LocalizationSystem::SetCurrentLanguage(Language language) {
  const LanguageInfo* info = FindLanguageInfo(language);
  if (!info) return;
  // Choosing the current language again notifies nobody.
  if (currentLanguage == language) return;
  currentLanguage = language;
  // A copy: a listener may not rely on the entry outliving the call.
  const LanguageInfo entry = *info;
  // Runs after currentLanguage is set, so listeners that look up texts already get the new
  // language.
  onLanguageChanged.Invoke(this, entry);
}

const LanguageInfo& LocalizationSystem::CurrentLanguageInfo() const {
  static const LanguageInfo kNone;
  if (!currentLanguage) return kNone;
  const LanguageInfo* info = FindLanguageInfo(*currentLanguage);
  return info ? *info : kNone;
}

bool LocalizationSystem::IsKnownLanguage(Language language) const { return languageInfoMap.contains(language); }

const LanguageInfo* LocalizationSystem::FindLanguageInfo(Language language) const {
  auto it = languageInfoMap.find(language);
  return it == languageInfoMap.end() ? nullptr : &languageInfos[it->second];
}

void LocalizationSystem::UpdateLocalizationData(Language language, LocalizationData data) {
  if (!IsKnownLanguage(language)) return;
  // Replaces the language's whole table without notifying listeners; store it before switching if
  // they are to read it.
  localizationDataMap.insert_or_assign(language, std::move(data));
}

const LocalizationData* LocalizationSystem::FindLocalizationData(Language language) const {
  auto it = localizationDataMap.find(language);
  return it == localizationDataMap.end() ? nullptr : &it->second;
}

bool LocalizationSystem::TryGetText(std::string_view key, std::string& text) const {
  text.clear();
  return currentLanguage && TryGetText(*currentLanguage, key, text);
}

// Picks the key for a count by the language's plural rules: in English, "coin" with 1 tries
// "coin#one", with 5 "coin#other". The plain key is returned when the current table lacks that
// form.
std::string LocalizationSystem::PluralKey(std::string_view key, long long count) const {
  std::string plain(key);
  const std::string& iso = CurrentLanguageInfo().TwoLetterISOLanguageName();
  if (iso.empty()) return plain;
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icu::Locale(iso.c_str()), status));
  if (U_FAILURE(status) || !rules) return plain;
  std::string category;
  // Clamping keeps a huge count from wrapping: 4294967297 would otherwise become 1 and select the
  // singular.
  rules->select(static_cast<int32_t>(std::clamp<long long>(count, INT32_MIN, INT32_MAX))).toUTF8String(category);
  std::string form = plain + "#" + category;
  std::string text;
  return TryGetText(form, text) ? form : plain;
}

bool LocalizationSystem::TryGetSprite(std::string_view key, std::shared_ptr<Engine::Sprite>& sprite) const {
  sprite = nullptr;
  return currentLanguage && TryGetSprite(*currentLanguage, key, sprite);
}

bool LocalizationSystem::TryGetText(Language language, std::string_view key, std::string& text) const {
  text.clear();
  const LocalizationData* data = FindLocalizationData(language);
  if (!data) return false;
  auto it = data->TextMap().find(key);
  if (it == data->TextMap().end()) return false;
  text = it->second;
  return true;
}

bool LocalizationSystem::TryGetSprite(Language language, std::string_view key,
                                      std::shared_ptr<Engine::Sprite>& sprite) const {
  sprite = nullptr;
  const LocalizationData* data = FindLocalizationData(language);
  if (!data) return false;
  auto it = data->SpriteMap().find(key);
  if (it == data->SpriteMap().end()) return false;
  sprite = it->second;
  return true;
}

}  // namespace GameFramework::Localization
