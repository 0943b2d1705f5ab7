/*
 * Turns a key into text of the current language and fills in its numbered marks, falling back to
 * the key itself so that a label has something to show.
 */
#include "screens/game/game_texts.h"

#include "engine/node.h"
#include "frame/log_manager.h"
#include "localization/framework/localization_system.h"

namespace Lorvane::Screens {

using GameFramework::Localization::LocalizationSystem;

GameFramework::Localization::Language GameTexts::CurrentLanguage() {
  auto* system = LocalizationSystem::Instance();
  return system ? system->CurrentLanguage() : GameFramework::Localization::Language::English;
}

bool GameTexts::TryGetText(std::string_view key, std::string& text) {
  // Cleared first, so that without a system the caller's old text does not remain.
  text.clear();
  auto* system = LocalizationSystem::Instance();
  return system && system->TryGetText(key, text);
}

std::string GameTexts::Text(std::string_view key, const std::vector<std::string>& insertValues) {
  std::string text;
  if (!TryGetText(key, text)) {
    GameFramework::LogManager::LogError("Localization text missing.");
    text = std::string(key);
  }
  for (std::size_t i = 0; i < insertValues.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search goes on behind the inserted value, so a value that itself contains "{0}" is not
    // replaced again without end.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + insertValues[i].size()))
      text.replace(at, mark.size(), insertValues[i]);
  }
  return text;
}

}  // namespace Lorvane::Screens
