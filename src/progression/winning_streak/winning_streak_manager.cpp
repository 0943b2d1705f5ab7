/*
 * Keeps the streak record up to date and prices the gifts. A win raises the count, prices a gift
 * if a milestone is hit and then moves to the next group at the last milestone; a failure resets
 * count, index and group together. The milestones and the group index must advance in step,
 * because the reward formula depends on the index. The UI count and group change only through
 * their update methods, while the UI reward is set by the win itself.
 */
#include "progression/winning_streak/winning_streak_manager.h"

#include <algorithm>
#include <cmath>

#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/user_records.h"

namespace Lorvane::Strategy::WinningStreak {

using Lorvane::Game::GameplayLinks;

// The record must exist before this is called, since the pointer is dereferenced directly.
Storage::StorageDatas::WinningStreakData& WinningStreakManager::WinningStreakData() {
  return *Lorvane::Game::UserRecords::WinningStreak();
}

// The repair writes through the reference into the record. The caller gets a copy, so it can go on
// using the old milestones after the record moves on.
WinningStreakManager::Group WinningStreakManager::CurrentGroup() {
  auto& group = WinningStreakData().WinningStreakGroup();
  if (!group || group->size() != 4) group = GetInitGroup(0);
  return *group;
}

void WinningStreakManager::Initialize() {
  auto& data = WinningStreakData();
  if (!data.IsInitialize()) {
    data.SetWinningStreakGroup(GetInitGroup(0));
    data.SetIsInitialize(true);
  }
  UpdateMaxWinningStreakCount();
  UpdateUIWinningStreakCount();
  UpdateUIGroup();
}

void WinningStreakManager::UpdateMaxWinningStreakCount() {
  auto& data = WinningStreakData();
  if (data.MaxWinningStreakCount() < data.WinningStreakCount())
    data.SetMaxWinningStreakCount(data.WinningStreakCount());
}

void WinningStreakManager::Win() {
  auto* registry = SystemManager::Current();
  // Without a registry or game system this test is skipped and the win counts.
  if (registry && registry->gameSystemManager && !registry->gameSystemManager->Game().IsNewLevel()) return;
  auto& data = WinningStreakData();
  const int count = data.WinningStreakCount() + 1;
  data.SetWinningStreakCount(count);
  UpdateMaxWinningStreakCount();
  GameplayLinks::Call(GameplayLinks::Current().achievementUpdateWinningStreak, count);
  // Priced before the group moves on, so the last gift of a group is paid at
  // that group's rate.
  if (IsCanCollect()) uiReward = CalculateRewardCount(count, data.WinningStreakGroupIndex());
  const Group group = CurrentGroup();
  // With 6 wins in {0, 2, 4, 6} the group becomes {6, 9, 12, 15} and the index 1. Using >= also
  // moves on a count that is already past the last milestone.
  if (count >= group.back()) {
    data.SetWinningStreakGroup(GetNextGroup(group));
    data.SetWinningStreakGroupIndex(data.WinningStreakGroupIndex() + 1);
  }
}

// The maximum and the UI snapshots are left alone, so a screen can still show the streak that was
// lost.
void WinningStreakManager::Fail() {
  auto& data = WinningStreakData();
  data.SetWinningStreakCount(0);
  data.SetWinningStreakGroupIndex(0);
  data.SetWinningStreakGroup(GetInitGroup(0));
}

bool WinningStreakManager::IsCanCollect() {
  const int count = WinningStreakData().WinningStreakCount();
  const Group group = CurrentGroup();
  // The first entry is searched too: after the sixth win the group already starts at 6, and the
  // gift must still be found there.
  const auto it = std::find(group.begin(), group.end(), count);
  return it != group.end() && *it != 0;
}

void WinningStreakManager::UpdateUIWinningStreakCount() {
  uiWinningStreakCount = WinningStreakData().WinningStreakCount();
}

void WinningStreakManager::UpdateUIGroup() { uiGroup = CurrentGroup(); }

WinningStreakManager::Group WinningStreakManager::GetInitGroup(int index) {
  if (index == 0) return {0, 2, 4, 6};
  return {6, 9, 12, 15};
}

// {6, 9, 12, 15} leads to {15, 20, 25, 30}. Only the first group starts at 0, which is how it is
// recognized.
WinningStreakManager::Group WinningStreakManager::GetNextGroup(const Group& group) {
  if (group.size() != 4) return GetInitGroup(0);
  if (group[0] == 0) return GetInitGroup(1);
  const std::int32_t last = group[3];
  return {last, last + 5, last + 10, last + 15};
}

// In group 0 a count of 2 pays 10 * (2 + 0 + 2) - 10 = 30; in group 1 a count of 9 pays 120. From
// group 2 on the bonus grows with every full 15 wins: a count of 20 pays 10 * (20 + 2) + 10 = 230,
// and 30 pays 350.
std::int32_t WinningStreakManager::CalculateRewardCount(std::int32_t winningStreakCount,
                                                        std::int32_t winningStreakGroupIndex) {
  const std::int32_t c = winningStreakCount;
  const std::int32_t g = winningStreakGroupIndex;
  if (g <= 1) return 10 * (c + 2 * g + 2) - 10;
  const auto bonus = static_cast<std::int32_t>(std::floor(static_cast<float>(c) / 15.0f));
  return 10 * (c + 2 * bonus) + 10;
}

}  // namespace Lorvane::Strategy::WinningStreak
