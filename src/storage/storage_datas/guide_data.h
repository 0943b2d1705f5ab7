/*
 * Records finished hints as a list that callers extend in place and that is stored as one field.
 */
#pragma once
// The tutorial hints completed, in the order completed.
#include <memory>
#include <utility>
#include <vector>

#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"
#include "storage/types/guide_type.h"

namespace Lorvane::Storage::StorageDatas {

class GuideData : public GameFramework::Storage::StorageRecord<GuideData> {
 public:
  // The vector does not filter duplicates: appending the same hint twice keeps two entries, so
  // look for it before push_back. Inserting anywhere but at the end would break the completion
  // order.
  std::vector<Lorvane::Strategy::Guide::GuideType>& GuideComplted() { return GetPropertyDirty(guideCompleted); }
  void SetGuideComplted(std::vector<Lorvane::Strategy::Guide::GuideType> value) { SetPropertyDirty(guideCompleted, std::move(value)); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("guideCompleted", s.guideCompleted);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<GuideData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::UserGuideDataPath(); }

   protected:
    // A default record has an empty list, meaning that no hint has been completed.
    std::unique_ptr<GuideData> GetDefaultData() override { return std::make_unique<GuideData>(); }
  };

 private:
  std::vector<Lorvane::Strategy::Guide::GuideType> guideCompleted{};
};

}  // namespace Lorvane::Storage::StorageDatas
