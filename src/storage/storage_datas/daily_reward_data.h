#pragma once
// The seven-day login reward: whether it is on, whether today's pop-up is
// due, the last step made collectable and the state of each step.
#include <map>
#include <memory>
#include <utility>

#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"

namespace Lorvane::Storage::StorageDatas {

class DailyRewardData : public GameFramework::Storage::StorageRecord<DailyRewardData> {
 public:
  // A step missing from the map counts as CanNotCollect.
  enum class CollectState { CanNotCollect = 0, CanCollect = 1, Collected = 2 };

  bool IsEnable() const { return isEnable; }
  void SetIsEnable(bool value) { SetProperty(isEnable, value); }
  bool IsCanShowPopup() const { return isCanShowPopup; }
  void SetIsCanShowPopup(bool value) { SetProperty(isCanShowPopup, value); }
  int RewardDay() const { return rewardDay; }
  void SetRewardDay(int value) { SetProperty(rewardDay, value); }
  std::map<int, CollectState>& CollectMap() { return GetPropertyDirty(collectMap); }
  void SetCollectMap(std::map<int, CollectState> value) { SetPropertyDirty(collectMap, std::move(value)); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("strategyTime", s.isEnable);
    field("isCanShowPopup", s.isCanShowPopup);
    field("rewardDay", s.rewardDay);
    field("collectMap", s.collectMap);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<DailyRewardData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::UserDailyRewardDataPath(); }

   protected:
    std::unique_ptr<DailyRewardData> GetDefaultData() override { return std::make_unique<DailyRewardData>(); }
  };

 private:
  bool isEnable = false;
  bool isCanShowPopup = false;
  int rewardDay = 0;
  std::map<int, CollectState> collectMap{};
};

}  // namespace Lorvane::Storage::StorageDatas
