#pragma once
// The player's achievement level and points, kept inside the achievement record.
#include <memory>
#include <string>

#include "frame/event_list.h"
#include "storage/types/achievement_level_type.h"

namespace Lorvane::Strategy::Achievement {

class AchievementLevelInfo {
 public:
  AchievementLevelInfo() = default;
  AchievementLevelInfo(AchievementLevelType type, int star, int previous, int current, int target)
      : type(type), star(star), previous(previous), current(current), target(target) {}

  AchievementLevelType Type() const { return type; }
  void SetType(AchievementLevelType value) { type = value; }
  int Star() const { return star; }
  void SetStar(int value) { star = value; }
  int Previous() const { return previous; }
  void SetPrevious(int value) { previous = value; }
  int Current() const { return current; }
  // Raises OnCurrentChanged when the value differs.
  void SetCurrent(int value);
  int Target() const { return target; }
  void SetTarget(int value) { target = value; }

  // (current - previous) / (target - previous), clamped to [0, 1].
  float Progress() const;
  bool IsCompleted() const { return Progress() >= 1.0f; }
  // Points inside this level over the level's span.
  std::string ProgressText() const;

  GameFramework::Event<>& OnCurrentChanged();

  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("type", s.type);
    field("star", s.star);
    field("previous", s.previous);
    field("current", s.current);
    field("target", s.target);
  }

 private:
  AchievementLevelType type = AchievementLevelType::Beginner;
  int star = 0;
  int previous = 0;
  int current = 0;
  int target = 0;
  std::unique_ptr<GameFramework::Event<>> onCurrentChanged;
};

}  // namespace Lorvane::Strategy::Achievement
