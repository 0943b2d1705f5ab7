#pragma once
// The last local time the feature clock saw, so roll-overs that happened
// while the game was closed are noticed at the next start.
#include <memory>
#include <utility>

#include "engine/date_time.h"
#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"

namespace Lorvane::Storage::StorageDatas {

class StrategyData : public GameFramework::Storage::StorageRecord<StrategyData> {
 public:
  const Engine::DateTime& StrategyTime() const { return strategyTime; }
  void SetStrategyTime(const Engine::DateTime& value) { SetProperty(strategyTime, value); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("strategyTime", s.strategyTime);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<StrategyData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::UserStrategyDataPath(); }

   protected:
    std::unique_ptr<StrategyData> GetDefaultData() override { return std::make_unique<StrategyData>(); }
  };

 private:
  Engine::DateTime strategyTime = Engine::DateTime::MinValue();
};

}  // namespace Lorvane::Storage::StorageDatas
