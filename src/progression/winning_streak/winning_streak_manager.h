#pragma once
// The winning streak: new levels won in a row, climbing through groups of
// four milestones whose last three pay a gem gift. The widgets show the
// snapshots, which lag behind the record until a screen refreshes them so it
// can animate from the old value to the new one.
#include <cstdint>
#include <vector>

namespace Lorvane::Storage::StorageDatas {
class WinningStreakData;
}

namespace Lorvane::Strategy::WinningStreak {

class WinningStreakManager {
 public:
  using Group = std::vector<std::int32_t>;

  void Initialize();
  // A won level; only a new level (not a replay) counts.
  void Win();
  // A new level lost and not recovered: back to the first group.
  void Fail();
  // The count sits on a gift milestone of the current group (never on a 0 start).
  bool IsCanCollect();
  bool HasUIWinningStreak() const { return uiWinningStreakCount != 0; }
  void UpdateUIWinningStreakCount();
  void UpdateUIGroup();

  std::int32_t UIWinningStreakCount() const { return uiWinningStreakCount; }
  const Group& UIGroup() const { return uiGroup; }
  std::int32_t UIReward() const { return uiReward; }

  Storage::StorageDatas::WinningStreakData& WinningStreakData();

  // Index 0 gives [0, 2, 4, 6]; any other [6, 9, 12, 15].
  static Group GetInitGroup(int index);
  // The second group after the first, then steps of five from the last
  // milestone. A malformed group (not four entries) restarts at the first, so
  // a damaged record cannot stall the streak.
  static Group GetNextGroup(const Group& group);
  // Gems of the gift reached at `winningStreakCount` in group `winningStreakGroupIndex`.
  static std::int32_t CalculateRewardCount(std::int32_t winningStreakCount, std::int32_t winningStreakGroupIndex);

 private:
  void UpdateMaxWinningStreakCount();
  // The stored group, repaired to the first group when it is missing or malformed.
  Group CurrentGroup();

  std::int32_t uiWinningStreakCount = 0;
  Group uiGroup;
  std::int32_t uiReward = 0;
};

}  // namespace Lorvane::Strategy::WinningStreak
