/*
 * Fills the rating rules dialog with text composed for the player's language. OnInitialize runs
 * the base pop-up's set-up first, then puts BuildText's result into the bound text and passes it
 * through FixText. BuildText does no composing itself: it hands look-up, layout, upper-casing and
 * fixing to RatingTipText as callbacks.
 */
#include "screens/streak/rating_tip_view_controller.h"

#include "localization/framework/localization_system.h"
#include "localization/framework/localization_text.h"
#include "progression/rating/rating_tip_text.h"
#include "screens/streak/rating_texts.h"

namespace Lorvane::Strategy::Rating {

using GameFramework::Localization::Language;
using GameFramework::Localization::LocalizationSystem;
using GameFramework::Localization::LocalizationText;

namespace {
// English stands in when there is no localization system, so BuildText has a language either way.
Language CurrentLanguage() {
  auto* system = LocalizationSystem::Instance();
  return system ? system->CurrentLanguage() : Language::English;
}
}  // namespace

std::string RatingTipViewController::BuildText() {
  const Language language = CurrentLanguage();
  RatingTipText::Source source;
  source.tryGetText = [](const std::string& key, std::string& out) { return RatingTexts::TryGetText(key, out); };
  // The language is captured by value, so the callbacks of one build agree on it.
  source.layout = [language](const std::vector<std::string>& parts) {
    return LocalizationText::GetLayoutText(language, parts);
  };
  source.toUpper = [language](const std::string& text) { return LocalizationText::ToUpper(text, language); };
  source.fixText = [language](const std::string& text) { return LocalizationText::ProcessStr(text, language); };
  source.isArabic = language == Language::Arabic;
  return RatingTipText::Build(source);
}

void RatingTipViewController::OnInitialize() {
  PopupViewController::OnInitialize();
  if (Engine::Text* text = textContent.Get()) {
    text->SetText(BuildText());
    LocalizationText::FixText(*text);
  }
}

}  // namespace Lorvane::Strategy::Rating
