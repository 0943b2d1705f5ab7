/*
 * Keeps a growing list of used indices for each language, edited in place through the accessor and
 * stored as a single field.
 */
#pragma once
// Per language, the collection indices of questions already used by daily
// challenges, oldest first.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "frame/shared_types.h"
#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"

namespace Lorvane::Storage::StorageDatas {

class DailyChallengedData : public GameFramework::Storage::StorageRecord<DailyChallengedData> {
 public:
  // Append with push_back to keep the order: after {4, 9}, using question 2 gives {4, 9, 2}, and
  // dropping the oldest means erasing at begin(), which leaves {9, 2}. Indexing the map with a
  // language it lacks inserts an empty list; find does not.
  std::map<GameFramework::Localization::Language, std::vector<int>>& ChallengedQueue() { return GetPropertyDirty(challengedQueue); }
  // Replaces the lists of all languages at once, not just one.
  void SetChallengedQueue(std::map<GameFramework::Localization::Language, std::vector<int>> value) { SetPropertyDirty(challengedQueue, std::move(value)); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("challengedQueue", s.challengedQueue);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<DailyChallengedData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::DailyChallengedPath(); }

   protected:
    std::unique_ptr<DailyChallengedData> GetDefaultData() override { return std::make_unique<DailyChallengedData>(); }
  };

 private:
  std::map<GameFramework::Localization::Language, std::vector<int>> challengedQueue{};
};

}  // namespace Lorvane::Storage::StorageDatas
