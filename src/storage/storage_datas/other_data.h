/*
 * Holds a single reminder counter in a record with its own storage path, apart from the feature
 * records.
 */
#pragma once
// Small counters that belong to no feature record.
#include <memory>
#include <utility>

#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"

namespace Lorvane::Storage::StorageDatas {

class OtherData : public GameFramework::Storage::StorageRecord<OtherData> {
 public:
  int AppUpdateRemindCount() const { return appUpdateRemindCount; }
  // Stores a total, not an increment: to count one more reminder after 2, the caller passes 3.
  void SetAppUpdateRemindCount(int value) { SetProperty(appUpdateRemindCount, value); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    // This name contains spaces and differs from the member, so match it exactly when looking for
    // the stored value.
    field("app update remind Count", s.appUpdateRemindCount);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<OtherData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::UserOtherDataPath(); }

   protected:
    std::unique_ptr<OtherData> GetDefaultData() override { return std::make_unique<OtherData>(); }
  };

 private:
  int appUpdateRemindCount = 0;
};

}  // namespace Lorvane::Storage::StorageDatas
