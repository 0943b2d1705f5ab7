#pragma once
// The achievement ladders and the player level ladder. Each type's ladder
// starts with the (0, 0) starting point; every later pair is one tier of
// (target, gems). Level spans add up to 20, 50, 100, 200, 300, 400, 500 points
// and then 100 points per Immortal star.
#include <map>
#include <utility>
#include <vector>

#include "storage/types/achievement_info.h"
#include "storage/types/achievement_level_info.h"
#include "storage/types/achievement_level_type.h"
#include "storage/types/achievement_type.h"

namespace Lorvane::Strategy::Achievement {

class AchievementConfig {
 public:
  using Tier = std::pair<int, int>;  // target, gems

  static const std::map<AchievementType, std::vector<Tier>>& infoConfigs();
  // Each level type to (next type, span of points of that next level).
  static const std::map<AchievementLevelType, std::pair<AchievementLevelType, int>>& nextLevel();

  // Beginner, no star, 0 of 20 points.
  static AchievementLevelInfo GetInitLevel();
  // The type's first tier, nothing counted, not collected.
  static AchievementInfo GetInitInfo(AchievementType type);
  // The tier after the info's, with its count carried over; a copy of the
  // info when the ladder has no further tier.
  static AchievementInfo GetNextInfo(const AchievementInfo& info);
  static AchievementLevelInfo GetNextLevel(const AchievementLevelInfo& info);
  static int GetMaxTarget(AchievementType type);
  static bool HasNextInfo(const AchievementInfo& info);
};

}  // namespace Lorvane::Strategy::Achievement
