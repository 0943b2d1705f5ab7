/*
 * Calls the derived class's UpdateLayout on enable and, through a connection held until disable,
 * on each language change.
 */
#include "localization/framework/localization_layout.h"

#include "localization/framework/localization_system.h"

namespace GameFramework::Localization {

void LocalizationLayout::OnEnable() {
  if (auto* system = LocalizationSystem::Instance())
    languageChanged =
        system->OnLanguageChanged().Connect([this](LocalizationSystem*, const LanguageInfo&) { UpdateLayout(); });
  // Changes raised while disabled were not heard, so each enable lays out afresh.
  UpdateLayout();
}

void LocalizationLayout::OnDisable() { languageChanged.Reset(); }

bool LocalizationLayout::IsRightToLeft() {
  const auto* system = LocalizationSystem::Instance();
  return system && system->CurrentLanguageInfo().IsRightToLeft();
}

}  // namespace GameFramework::Localization
