/*
 * Keeps progress counters as one record, with the container that stores it. The plain integer is
 * compared before it is set, while the maps are handed out by reference and count as changed on
 * each access. The first change after a save marks the container dirty, and the next save pass
 * writes the whole record.
 */
#pragma once
// Attribution milestones: the last level milestone handled and what was
// counted since.
#include <map>
#include <memory>
#include <utility>

#include "frame/shared_types.h"
#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"

namespace Lorvane::Storage::StorageDatas {

class AdjustData : public GameFramework::Storage::StorageRecord<AdjustData> {
 public:
  int LevelPassProgress() const { return levelPassProgress; }
  void SetLevelPassProgress(int value) { SetProperty(levelPassProgress, value); }
  // Keyed by language, then mode. Indexing with [language][mode] creates missing entries at 0, so
  // incrementing on an empty map gives 1.
  std::map<GameFramework::Localization::Language, std::map<Lorvane::GameMode, int>>& LevelProgress() { return GetPropertyDirty(levelProgress); }
  void SetLevelProgress(std::map<GameFramework::Localization::Language, std::map<Lorvane::GameMode, int>> value) { SetPropertyDirty(levelProgress, std::move(value)); }
  std::map<GameFramework::Localization::Language, int>& AdProgress() { return GetPropertyDirty(adProgress); }
  void SetAdProgress(std::map<GameFramework::Localization::Language, int> value) { SetPropertyDirty(adProgress, std::move(value)); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    // Loading fills the fields through this table, not the setters, so a freshly loaded record
    // starts clean.
    field("levelPassProgress", s.levelPassProgress);
    field("levelProgress", s.levelProgress);
    field("adProgress", s.adProgress);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<AdjustData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    // The path is a static array, so the returned reference stays valid.
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::AdjustPath(); }

   protected:
    std::unique_ptr<AdjustData> GetDefaultData() override { return std::make_unique<AdjustData>(); }
  };

 private:
  // Zero is also what a new record stores before any progress is set.
  int levelPassProgress = 0;
  std::map<GameFramework::Localization::Language, std::map<Lorvane::GameMode, int>> levelProgress{};
  std::map<GameFramework::Localization::Language, int> adProgress{};
};

}  // namespace Lorvane::Storage::StorageDatas
