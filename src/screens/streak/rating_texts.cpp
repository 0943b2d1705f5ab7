#include "screens/streak/rating_texts.h"

#include "localization/framework/localization_system.h"
#include "ui/ui_links.h"

namespace Lorvane::Strategy::Rating {

bool RatingTexts::TryGetText(const std::string& key, std::string& out) {
  out.clear();
  if (auto* system = GameFramework::Localization::LocalizationSystem::Instance())
    return system->TryGetText(key, out) && !out.empty();
  // Without the localization system (tools, tests) the interface's own
  // look-up answers, which has a text for every key.
  const auto& links = UI::UILinks::Current();
  if (!links.localizeText) return false;
  out = links.localizeText(key, {});
  if (out.empty()) return false;
  return true;
}

}  // namespace Lorvane::Strategy::Rating
