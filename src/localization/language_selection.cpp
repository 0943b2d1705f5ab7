/*
 * Carries a language choice from the tap to the switch. A tap records the target, then either
 * makes a loaded language current or starts its load; when the load reports back, the spinner
 * stops and the language is applied if it is still the target. The system's change event then
 * updates the buttons and the marker, so Tap does not touch isCurrent itself. Open has to run
 * first, because it builds the buttons the other calls search.
 */
#include "localization/language_selection.h"

#include <algorithm>

#include "content/game/level_collection_manager.h"
#include "localization/framework/localization_system.h"
#include "localization/framework/localization_text.h"

namespace Lorvane::Localization {

using GameFramework::Localization::LanguageInfo;
using GameFramework::Localization::LocalizationText;

LanguageSelection::LanguageSelection(GameFramework::Localization::LocalizationSystem& localization,
                                     Game::LevelCollectionManager& levels, ShowMessage showMessage)
    : localization(localization), levels(levels), showMessage(std::move(showMessage)) {}

void LanguageSelection::Open() {
  // The old connections go before new ones are made, so that opening again does not leave two
  // handlers on one event.
  subscriptions.clear();
  buttons.clear();
  targetLanguage = localization.CurrentLanguage();
  for (const auto& info : localization.GetKnownLanguages()) {
    Button b{info.Language(), LocalizationText::ProcessStr(info.DisplayName(), info.Language()),
             static_cast<int>(info.Language())};
    // With no current language every button stays unmarked and CurrentIndex returns
    // buttons.size().
    b.isCurrent = localization.HasCurrentLanguage() && info.Language() == localization.CurrentLanguage();
    buttons.push_back(std::move(b));
  }
  subscriptions.push_back(localization.OnLanguageChanged().Connect(
      [this](GameFramework::Localization::LocalizationSystem*, const LanguageInfo&) { LanguageChanged(); }));
  subscriptions.push_back(levels.OnLanguageLoaded().Connect([this](Language l) { LanguageLoaded(l); }));
}

std::size_t LanguageSelection::CurrentIndex() const {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].isCurrent) return i;
  return buttons.size();
}

LanguageSelection::Button* LanguageSelection::Find(Language language, std::size_t* index) {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].language == language) {
      if (index) *index = i;
      return &buttons[i];
    }
  return nullptr;
}

LanguageSelection::TapResult LanguageSelection::Tap(Language language) {
  std::size_t index = 0;
  Button* button = Find(language, &index);
  if (!button) return TapResult::Unknown;
  // Set before any load starts, so a load that ends during this call already sees the new target.
  // If A is tapped and then B, the end of A's load stops its spinner but does not apply A.
  targetLanguage = language;
  if (levels.IsLoadCompleted(language)) {
    localization.SetCurrentLanguage(language);
    return TapResult::Changed;
  }
  if (button->startedLoading) {
    std::string text;
    if (showMessage && localization.TryGetText(kLoadingMessageKey, text)) showMessage(text);
    return TapResult::StillLoading;
  }
  // Both flags are set before the load is requested: LanguageLoaded, if it runs inside that
  // request, must find isLoading set to hide the spinner again.
  button->startedLoading = true;
  button->isLoading = true;
  onLoadingChanged.Invoke(index, true);
  levels.LoadLanguageData(language);
  // A load that ended earlier without any level file (or could not start)
  // never reports again; it is finished as far as this screen can tell, so
  // the spinner must not turn for ever.
  if (!levels.IsLoadRunning(language) && !levels.IsLoadCompleted(language)) LanguageLoaded(language);
  return TapResult::StartedLoading;
}

void LanguageSelection::LanguageLoaded(Language language) {
  std::size_t index = 0;
  Button* button = Find(language, &index);
  if (!button) return;
  // A repeated report, or one for a load this screen did not start, sends no loading event.
  if (button->isLoading) {
    button->isLoading = false;
    onLoadingChanged.Invoke(index, false);
  }
  if (language == targetLanguage) localization.SetCurrentLanguage(language);
}

void LanguageSelection::LanguageChanged() {
  const Language current = localization.CurrentLanguage();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const bool isCurrent = buttons[i].language == current;
    // Only buttons that differ send an event: moving from index 1 to 3 sends (1, false), then (3,
    // true).
    if (buttons[i].isCurrent == isCurrent) continue;
    buttons[i].isCurrent = isCurrent;
    onHighlightChanged.Invoke(i, isCurrent);
  }
  if (const std::size_t i = CurrentIndex(); i < buttons.size()) onMarkerMoved.Invoke(i);
}

float LanguageSelection::CenteredScrollOffset(float itemCenter, float contentExtent, float viewportExtent) {
  // The lower bound of 0 keeps the clamp's limits in order when the content is shorter than the
  // viewport. With content 1000 and viewport 400 the range is 600: a centre of 500 gives 300, 100
  // gives 0 and 950 gives 600.
  const float range = std::max(0.0f, contentExtent - viewportExtent);
  return std::clamp(itemCenter - viewportExtent / 2, 0.0f, range);
}

}  // namespace Lorvane::Localization
