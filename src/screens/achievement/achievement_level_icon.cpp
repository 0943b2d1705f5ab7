/*
 * Switches the badge contents by level type, and shows or hides the badge through its alpha, which
 * leaves the nodes active.
 */
#include "screens/achievement/achievement_level_icon.h"

namespace Lorvane::Screens {

void AchievementLevelIcon::UpdateContent(AchievementLevelType type) {
  shown = type;
  std::size_t index = static_cast<std::size_t>(type);
  // With five contents, a type of 7 falls back to index 0, while ContentType still returns the
  // type that was asked for.
  if (index >= contents.size()) index = 0;
  for (std::size_t i = 0; i < contents.size(); ++i)
    if (Engine::Node* n = contents[i].Get()) n->SetActive(i == index);
  if (Engine::Node* s = star.Get()) s->SetActive(type == AchievementLevelType::Immortal);
}

void AchievementLevelIcon::Show() {
  if (Engine::CanvasGroup* g = group.Get()) g->SetAlpha(1);
}

void AchievementLevelIcon::Hide() {
  if (Engine::CanvasGroup* g = group.Get()) g->SetAlpha(0);
}

}  // namespace Lorvane::Screens
