/*
 * Attaches every record container to one root and exposes them by index in a fixed order, which
 * the save pass then walks from first to last.
 */
#include "storage/storage_datas/user_data_container.h"

namespace Lorvane::Storage::StorageDatas {

// The base receives a null parent because this object is the root; each record container receives
// this object as its parent.
UserDataContainer::UserDataContainer()
    : StorageDataContainer(nullptr),
      player(this),
      settings(this),
      strategy(this),
      dailyReward(this),
      rate(this),
      guide(this),
      winningStreak(this),
      contrast(this),
      other(this),
      dailyChallenge(this),
      dailyChallenged(this),
      leaderboard(this),
      adjust(this),
      rating(this),
      achievement(this),
      profile(this) {}

GameFramework::Storage::StorageDataContainer* UserDataContainer::RecordContainer(int index) {
  GameFramework::Storage::StorageDataContainer* all[kRecordCount] = {
      &player, &settings,        &strategy,    &dailyReward, &rate,   &guide,       &winningStreak, &contrast,
      &other,  &dailyChallenge, &dailyChallenged, &leaderboard, &adjust, &rating, &achievement,   &profile};
  // Valid indices are 0 to 15; -1 or 16 gives null instead of reading outside the table.
  return index >= 0 && index < kRecordCount ? all[index] : nullptr;
}

void UserDataContainer::OnSaveData() {
  // The loop stays inside the valid range, so the result needs no null check.
  for (int i = 0; i < kRecordCount; ++i) RecordContainer(i)->SaveData();
}

}  // namespace Lorvane::Storage::StorageDatas
