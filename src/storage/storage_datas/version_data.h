#pragma once
// The application record: which build was installed first and ran last, the
// device region taken at the first start, the cached remote update
// configuration, and the number of starts.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "frame/const_value.h"
#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"

namespace Lorvane::Storage::StorageDatas {

class VersionData : public GameFramework::Storage::StorageRecord<VersionData> {
 public:
  VersionData();

  int InstallVersionCode() const { return installVersionCode; }
  void SetInstallVersionCode(int value) { SetProperty(installVersionCode, value); }
  int CurrentVersionCode() const { return currentVersionCode; }
  void SetCurrentVersionCode(int value) { SetProperty(currentVersionCode, value); }
  const std::string& Region() const { return region; }
  void SetRegion(const std::string& value) { SetProperty(region, value); }
  const std::string& UpdateConfigCache() const { return updateConfigCache; }
  void SetUpdateConfigCache(const std::string& value) { SetProperty(updateConfigCache, value); }
  int LaunchCount() const { return launchCount; }
  void SetLaunchCount(int value) { SetProperty(launchCount, value); }
  // Where a new record takes its region from (the platform's network
  // country code); unset, a new record has an empty region.
  static void SetRegionSource(std::function<std::string()> source);

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("installVersion", s.installVersionCode);
    field("currentVersion", s.currentVersionCode);
    field("region", s.region);
    field("update config cache", s.updateConfigCache);
    field("launchCount", s.launchCount);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<VersionData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::ApplicationVersionDataPath(); }

   protected:
    std::unique_ptr<VersionData> GetDefaultData() override { return std::make_unique<VersionData>(); }
  };

 private:
  int installVersionCode = ConstValue::defaultVersionCode;
  int currentVersionCode = ConstValue::defaultVersionCode;
  std::string region{};
  std::string updateConfigCache{};
  int launchCount = 0;
};

}  // namespace Lorvane::Storage::StorageDatas
