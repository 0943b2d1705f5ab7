/*
 * Computes an achievement's progress and notifies listeners when its current value really changes.
 */
#include "storage/types/achievement_info.h"

#include <limits>

namespace Lorvane::Strategy::Achievement {

void AchievementInfo::SetCurrent(int value) {
  if (value == current) return;
  current = value;
  if (onCurrentChanged) onCurrentChanged->Invoke();
}

float AchievementInfo::Progress() const {
  // Handled before the division: with a zero target, a current value of 0 or more gives infinity,
  // which passes the completion test. Otherwise 3 of 4 gives 0.75 and 6 of 4 gives 1.5, without
  // clamping.
  if (target == 0) return current >= 0 ? std::numeric_limits<float>::infinity() : 0.0f;
  return static_cast<float>(current) / static_cast<float>(target);
}

std::string AchievementInfo::ProgressText() const { return std::to_string(current) + "/" + std::to_string(target); }

GameFramework::Event<>& AchievementInfo::OnCurrentChanged() {
  if (!onCurrentChanged) onCurrentChanged = std::make_unique<GameFramework::Event<>>();
  return *onCurrentChanged;
}

}  // namespace Lorvane::Strategy::Achievement
