/*
 * Stores the state of the winning streak as one record and leaves the rules of the streak to its
 * callers. Plain values go through SetProperty, while the optional list goes through the dirty
 * variants, since it can be edited in place through the reference handed out. No setter adjusts
 * another member, so callers have to keep the count, the group index and the maximum consistent
 * themselves.
 */
#pragma once
// The winning streak: the count, the milestone group and the best streak.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"

namespace Lorvane::Storage::StorageDatas {

class WinningStreakData : public GameFramework::Storage::StorageRecord<WinningStreakData> {
 public:
  bool IsInitialize() const { return isInitialize; }
  void SetIsInitialize(bool value) { SetProperty(isInitialize, value); }
  int WinningStreakCount() const { return winningStreakCount; }
  void SetWinningStreakCount(int value) { SetProperty(winningStreakCount, value); }
  int WinningStreakGroupIndex() const { return winningStreakGroupIndex; }
  void SetWinningStreakGroupIndex(int value) { SetProperty(winningStreakGroupIndex, value); }
  // Returns a mutable reference, so a caller can change the list without calling the setter. Even
  // a plain read takes this path, which is why the getter is not const.
  std::optional<std::vector<int>>& WinningStreakGroup() { return GetPropertyDirty(winningStreakGroup); }
  // Takes the list by value and moves it on, so a caller that passes a temporary avoids copying
  // the vector.
  void SetWinningStreakGroup(std::optional<std::vector<int>> value) { SetPropertyDirty(winningStreakGroup, std::move(value)); }
  int MaxWinningStreakCount() const { return maxWinningStreakCount; }
  // The maximum does not follow the count: with a maximum of 3, setting the count to 5 leaves 3
  // here until this setter is called.
  void SetMaxWinningStreakCount(int value) { SetProperty(maxWinningStreakCount, value); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("isInitialize", s.isInitialize);
    field("winningStreakCount", s.winningStreakCount);
    field("winningStreakGroupIndex", s.winningStreakGroupIndex);
    field("winningStreakGroup", s.winningStreakGroup);
    field("maxWinningStreakCount", s.maxWinningStreakCount);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<WinningStreakData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::UserWinningStreakDataPath(); }

   protected:
    std::unique_ptr<WinningStreakData> GetDefaultData() override { return std::make_unique<WinningStreakData>(); }
  };

 private:
  bool isInitialize = false;
  int winningStreakCount = 0;
  int winningStreakGroupIndex = 0;
  // Starts without a value, which is a different state from holding an empty list; check for a
  // value before reading the elements.
  std::optional<std::vector<int>> winningStreakGroup{};
  int maxWinningStreakCount = 0;
};

}  // namespace Lorvane::Storage::StorageDatas
