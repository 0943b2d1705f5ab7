/*
 * Holds the achievement record and the container that loads and saves it. Callers reach the record
 * through the container's Data(); setters and collection getters mark it dirty, which climbs to
 * the container and makes the next save pass write it. Members links each field to its stored name
 * for both reading and writing.
 */
#pragma once
// Achievements: the player's achievement level, every achievement's
// progress, and the achievements in the order first counted.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"
#include "storage/types/achievement_info.h"
#include "storage/types/achievement_level_info.h"
#include "storage/types/achievement_type.h"

namespace Lorvane::Storage::StorageDatas {

class AchievementData : public GameFramework::Storage::StorageRecord<AchievementData> {
 public:
  bool IsInitialized() const { return isInitialized; }
  // Assigning the value already held leaves the record clean, so no save follows.
  void SetIsInitialized(bool value) { SetProperty(isInitialized, value); }
  // Call this again for each round of changes instead of keeping the reference: a save clears the
  // dirty flag, and later writes through an old reference would not set it again.
  Lorvane::Strategy::Achievement::AchievementLevelInfo& AchievementLevelInfo() { return GetPropertyDirty(achievementLevelInfo); }
  void SetAchievementLevelInfo(Lorvane::Strategy::Achievement::AchievementLevelInfo value) { SetPropertyDirty(achievementLevelInfo, std::move(value)); }
  // Even a plain lookup marks the record dirty, since the map is handed out for changing.
  std::map<Lorvane::Strategy::Achievement::AchievementType, Lorvane::Strategy::Achievement::AchievementInfo>& AchievementInfos() { return GetPropertyDirty(achievementInfos); }
  void SetAchievementInfos(std::map<Lorvane::Strategy::Achievement::AchievementType, Lorvane::Strategy::Achievement::AchievementInfo> value) { SetPropertyDirty(achievementInfos, std::move(value)); }
  std::vector<Lorvane::Strategy::Achievement::AchievementType>& StartedAchiements() { return GetPropertyDirty(startedAchiements); }
  void SetStartedAchiements(std::vector<Lorvane::Strategy::Achievement::AchievementType> value) { SetPropertyDirty(startedAchiements, std::move(value)); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    // The strings are the names in the saved JSON, so they must stay as they are,
    // "startedAchiements" included, for existing saves to be found. Self is const when writing and
    // mutable when reading, so one table serves both.
    field("isInitialized", s.isInitialized);
    field("achievementLevelInfo", s.achievementLevelInfo);
    field("achievementInfos", s.achievementInfos);
    field("startedAchiements", s.startedAchiements);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<AchievementData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::AchievementPath(); }

   protected:
    // Used when no readable entry exists; Load stores this record at once, with isInitialized
    // false and both collections empty.
    std::unique_ptr<AchievementData> GetDefaultData() override { return std::make_unique<AchievementData>(); }
  };

 private:
  bool isInitialized = false;
  Lorvane::Strategy::Achievement::AchievementLevelInfo achievementLevelInfo{};
  std::map<Lorvane::Strategy::Achievement::AchievementType, Lorvane::Strategy::Achievement::AchievementInfo> achievementInfos{};
  std::vector<Lorvane::Strategy::Achievement::AchievementType> startedAchiements{};
};

}  // namespace Lorvane::Storage::StorageDatas
