/*
 * Turns a key into displayed text: look-up in the current language, insertion of values,
 * script-specific processing, case mapping, then the write to the element with its direction and
 * locale. Enabling, a language change, a new key or new insert values each run this whole path
 * again from the stored key, so no step works on its own earlier output. A new text type is only
 * stored and shows at the next update.
 */
#include "localization/framework/localization_text.h"

#include "engine/node.h"
#include "engine/text.h"
#include "engine/text_case.h"
#include "frame/log_manager.h"
#include "localization/framework/arabic_shaper.h"
#include "localization/framework/language_locale.h"
#include "localization/framework/localization_system.h"
#include "localization/framework/text_format.h"
#include "localization/framework/thai_mark_adjuster.h"

namespace GameFramework::Localization {

void LocalizationText::SetKey(std::string value) {
  if (value == key) return;
  key = std::move(value);
  UpdateText();
}

void LocalizationText::SetInsertValues(std::vector<std::string> values) {
  insertValues = std::move(values);
  UpdateText();
}

Engine::Text* LocalizationText::Text() {
  // Fetched from the node on first use and then kept, unless SetText supplied an element earlier.
  if (!text) text = node().GetComponent<Engine::Text>();
  return text;
}

void LocalizationText::UpdateText() {
  auto* system = LocalizationSystem::Instance();
  Engine::Text* element = Text();
  if (!system || !element) return;
  std::string value;
  if (!system->TryGetText(key, value)) {
    LogManager::LogError("Localization text missing.");
    return;
  }
  const Language language = system->CurrentLanguage();
  // Values go in before processing, so they are shaped or adjusted along with the sentence.
  // Without values Format is skipped, and a doubled brace in the text stays doubled.
  if (!insertValues.empty()) value = TextFormat::Format(value, insertValues);
  value = ProcessStr(value, language);
  if (textType == TextType::ToUpper)
    value = ToUpper(value, language);
  else if (textType == TextType::ToLower)
    value = ToLower(value, language);
  element->SetText(std::move(value));
  FixText(*element, language);
}

void LocalizationText::OnEnable() {
  if (auto* system = LocalizationSystem::Instance())
    languageChanged = system->OnLanguageChanged().Connect([this](LocalizationSystem*, const LanguageInfo&) { UpdateText(); });
  // Catches up with a language change that happened while disabled, when no connection existed.
  UpdateText();
}

void LocalizationText::OnDisable() { languageChanged.Reset(); }

Language LocalizationText::Current() {
  const auto* system = LocalizationSystem::Instance();
  return system ? system->CurrentLanguage() : Language::English;
}

std::string LocalizationText::ProcessStr(std::string_view text) { return ProcessStr(text, Current()); }

std::string LocalizationText::ProcessStr(std::string_view text, Language language) {
  switch (language) {
    case Language::Thai: return ThaiMarkAdjuster::Adjust(text);
    case Language::Arabic: return ArabicShaper::ShapeKeepingTags(text);
    default: return std::string(text);
  }
}

void LocalizationText::FixText(Engine::Text& element) { FixText(element, Current()); }

void LocalizationText::FixText(Engine::Text& element, Language language) {
  // Auto has to be written too, since the same element may still carry RightToLeft from an earlier
  // Arabic text.
  element.SetDirection(language == Language::Arabic ? Engine::TextDirection::RightToLeft : Engine::TextDirection::Auto);
  element.SetLocale(LanguageLocale::Of(language));
}

std::string LocalizationText::GetLayoutText(const std::vector<std::string>& parts) {
  return GetLayoutText(Current(), parts);
}

// The language has no influence on the result; an empty list gives an empty string.
std::string LocalizationText::GetLayoutText(Language, const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += p;
  return out;
}

namespace {

// Case-maps the text between rich-text tags: the renderer reads tag names in
// lower case only, so "<color=red>" must not become "<COLOR=RED>".
// Length of a tag the renderer knows starting at `i` ("<b>", "</size>",
// "<color=...>"); 0 when none starts there.
std::size_t TagAt(std::string_view s, std::size_t i) {
  if (s[i] != '<') return 0;
  std::size_t j = i + 1;
  if (j < s.size() && s[j] == '/') ++j;
  std::size_t nameEnd = j;
  while (nameEnd < s.size() && s[nameEnd] >= 'a' && s[nameEnd] <= 'z') ++nameEnd;
  const std::string_view name = s.substr(j, nameEnd - j);
  // Names must match exactly, so "<B>" or "<i>" counts as ordinary text and gets case-mapped.
  if (name != "b" && name != "color" && name != "size" && name != "noparse") return 0;
  std::size_t k = nameEnd;
  // The value may hold anything but angle brackets. For "<color=red>" at 0, k stops at 10 and the
  // length is 11; in "<size=1<b>" the second "<" ends the attempt, and "<b>" is found later on its
  // own.
  if (k < s.size() && s[k] == '=')
    while (k < s.size() && s[k] != '>' && s[k] != '<') ++k;
  return k < s.size() && s[k] == '>' ? k + 1 - i : 0;
}

// Passes each stretch between tags to map and copies the tags as they are: "a<b>c" gives map("a"),
// "<b>", map("c"). The mapping sees one stretch at a time, without the letters beyond a tag, and
// may receive an empty one.
template <class F>
std::string MapOutsideTags(std::string_view s, F&& map) {
  std::string out;
  std::size_t last = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (const std::size_t n = TagAt(s, i)) {
      out += map(s.substr(last, i - last));
      out += s.substr(i, n);
      last = i + n;
      // The loop's own increment adds the last step, so scanning resumes right behind the tag.
      i += n - 1;
    }
  out += map(s.substr(last));
  return out;
}

}  // namespace

std::string LocalizationText::ToUpper(std::string_view text, Language language) {
  // Resolved once and captured by reference, which is enough because the mapping finishes before
  // this function returns.
  const std::string locale = LanguageLocale::Of(language);
  return MapOutsideTags(text, [&](std::string_view part) { return Engine::TextCase::ToUpper(part, locale); });
}

std::string LocalizationText::ToLower(std::string_view text, Language language) {
  const std::string locale = LanguageLocale::Of(language);
  return MapOutsideTags(text, [&](std::string_view part) { return Engine::TextCase::ToLower(part, locale); });
}

}  // namespace GameFramework::Localization
