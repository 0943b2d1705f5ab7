/*
 * Looks up, formats and writes the result screens' texts. Set chains Get, which localizes and
 * processes the string, with SetPlain, which writes it and fixes the component.
 */
#include "screens/result/result_text.h"

#include "engine/text.h"
#include "localization/framework/localization_system.h"
#include "localization/framework/localization_text.h"
#include "localization/framework/text_format.h"
#include "ui/ui_links.h"

namespace Lorvane::Screens {

using GameFramework::Localization::LocalizationSystem;
using GameFramework::Localization::LocalizationText;

std::string ResultText::Get(const std::string& key, const std::vector<std::string>& insertValues) {
  std::string value;
  // A missing system and a missing key take the same fallback, and both paths end in ProcessStr.
  if (auto* system = LocalizationSystem::Instance(); system && system->TryGetText(key, value))
    return LocalizationText::ProcessStr(GameFramework::Localization::TextFormat::Format(value, insertValues));
  return LocalizationText::ProcessStr(UI::UILinks::Current().LocalizeText(key, insertValues));
}

std::string ResultText::Prepare(const std::string& text) { return LocalizationText::ProcessStr(text); }

void ResultText::Set(Engine::Text* text, const std::string& key, const std::vector<std::string>& insertValues) {
  SetPlain(text, Get(key, insertValues));
}

// Does not call ProcessStr, so content text has to go through Prepare first; Get's result already
// has.
void ResultText::SetPlain(Engine::Text* text, const std::string& value) {
  if (!text) return;
  text->SetText(value);
  // Runs after SetText so that it sees the new text.
  LocalizationText::FixText(*text);
}

std::string ResultText::Layout(const std::vector<std::string>& parts) { return LocalizationText::GetLayoutText(parts); }

// Only Arabic counts; without a localization system the answer is false.
bool ResultText::IsRightToLeft() {
  auto* system = LocalizationSystem::Instance();
  return system && system->CurrentLanguage() == GameFramework::Localization::Language::Arabic;
}

}  // namespace Lorvane::Screens
