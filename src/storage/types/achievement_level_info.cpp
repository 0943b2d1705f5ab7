/*
 * Measures progress inside the current level, from the previous threshold to the target, and
 * raises an event when the points change.
 */
#include "storage/types/achievement_level_info.h"

#include <algorithm>
#include <cstdlib>

namespace Lorvane::Strategy::Achievement {

void AchievementLevelInfo::SetCurrent(int value) {
  if (value == current) return;
  current = value;
  if (onCurrentChanged) onCurrentChanged->Invoke();
}

float AchievementLevelInfo::Progress() const {
  const int span = target - previous;
  // An empty span (the fresh record) has nothing left to fill.
  if (span == 0) return current >= previous ? 1.0f : 0.0f;
  // With previous 100, target 200 and current 150 this gives 50 / 100 = 0.5; points beyond the
  // target stay at 1.
  return std::clamp(static_cast<float>(current - previous) / static_cast<float>(span), 0.0f, 1.0f);
}

std::string AchievementLevelInfo::ProgressText() const {
  // Keeps the count positive when the target lies below previous: 100 down to 40 with current 70
  // gives "30/60". Unlike Progress it is not clamped.
  const int done = target < previous ? previous - current : current - previous;
  return std::to_string(done) + "/" + std::to_string(std::abs(target - previous));
}

GameFramework::Event<>& AchievementLevelInfo::OnCurrentChanged() {
  if (!onCurrentChanged) onCurrentChanged = std::make_unique<GameFramework::Event<>>();
  return *onCurrentChanged;
}

}  // namespace Lorvane::Strategy::Achievement
