/*
 * Keeps one yes-or-no value about the rate prompt in a record with its own storage path.
 */
#pragma once
// Whether the rate prompt was shown.
#include <memory>
#include <utility>

#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"

namespace Lorvane::Storage::StorageDatas {

class RateData : public GameFramework::Storage::StorageRecord<RateData> {
 public:
  bool IsRateShown() const { return isRateShown; }
  // Accepts false as well, so the flag can be cleared again; the class does not make it permanent.
  void SetIsRateShown(bool value) { SetProperty(isRateShown, value); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("isRateShown", s.isRateShown);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<RateData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::UserRateDataPath(); }

   protected:
    // The default record holds false, so a player without saved data counts as not having seen the
    // prompt.
    std::unique_ptr<RateData> GetDefaultData() override { return std::make_unique<RateData>(); }
  };

 private:
  bool isRateShown = false;
};

}  // namespace Lorvane::Storage::StorageDatas
