#pragma once
// The badge of the player's achievement level: one designed content per
// level type (Beginner ... Immortal), of which it shows the one for the
// level, and the star count beside the Immortal badge.
#include <vector>

#include "engine/canvas_group.h"
#include "engine/node.h"
#include "storage/types/achievement_level_type.h"

namespace Lorvane::Screens {

class LevelIconAnimation;

class AchievementLevelIcon : public Engine::Component {
 public:
  using AchievementLevelType = Strategy::Achievement::AchievementLevelType;

  // ---- bound from the template ----
  // In level order; a type outside the list shows the first.
  std::vector<Engine::Handle<Engine::Node>> contents;
  Engine::Handle<Engine::CanvasGroup> group;
  Engine::Handle<LevelIconAnimation> animation;
  // Shown at Immortal only; optional.
  Engine::Handle<Engine::Node> star;

  void UpdateContent(AchievementLevelType type);
  AchievementLevelType ContentType() const { return shown; }
  void Show();
  void Hide();

 private:
  AchievementLevelType shown = AchievementLevelType::Beginner;
};

}  // namespace Lorvane::Screens
