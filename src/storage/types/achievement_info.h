/*
 * Combines the stored numbers of an achievement with a change event that exists only at run time.
 * Progress, completion and the text are computed from current and target on each call, so they
 * cannot go stale. Members lists the stored fields and leaves the event out.
 */
#pragma once
// One achievement's progress through its ladder of tiers, kept inside the
// achievement record.
#include <map>
#include <memory>
#include <string>

#include "frame/event_list.h"
#include "storage/types/achievement_type.h"
#include "storage/types/gift_type.h"

namespace Lorvane::Strategy::Achievement {

// The unique_ptr member makes this type movable but not copyable; a move takes the listeners
// along.
class AchievementInfo {
 public:
  AchievementInfo() = default;
  AchievementInfo(AchievementType type, int current, int target, bool isCollected, std::map<GiftType, int> reward)
      : type(type), current(current), target(target), isCollected(isCollected), reward(std::move(reward)) {}

  AchievementType Type() const { return type; }
  void SetType(AchievementType value) { type = value; }
  int Current() const { return current; }
  // Raises OnCurrentChanged when the value differs.
  void SetCurrent(int value);
  int Target() const { return target; }
  // Changes the result of Progress without raising an event, so a listener that shows progress has
  // to be refreshed separately.
  void SetTarget(int value) { target = value; }
  bool IsCollected() const { return isCollected; }
  void SetIsCollected(bool value) { isCollected = value; }
  // Edits through this reference go straight into the map and raise no event.
  std::map<GiftType, int>& Reward() { return reward; }
  const std::map<GiftType, int>& Reward() const { return reward; }

  // current / target >= 1, in floating point (a zero target counts as done).
  bool IsCompleted() const { return Progress() >= 1.0f; }
  float Progress() const;
  // "{current}/{target}"
  std::string ProgressText() const;

  GameFramework::Event<>& OnCurrentChanged();

  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("type", s.type);
    field("current", s.current);
    field("target", s.target);
    field("isCollected", s.isCollected);
    field("reward", s.reward);
  }

 private:
  AchievementType type = AchievementType::PassLevelNormal;
  int current = 0;
  int target = 0;
  bool isCollected = false;
  std::map<GiftType, int> reward;
  // Stays null until OnCurrentChanged is first called; until then SetCurrent has nobody to notify
  // and skips the call.
  std::unique_ptr<GameFramework::Event<>> onCurrentChanged;
};

}  // namespace Lorvane::Strategy::Achievement
