#pragma once
// Root of the application records (not tied to the player).
#include "storage/framework/storage_data_container.h"
#include "storage/storage_datas/version_data.h"

namespace Lorvane::Storage::StorageDatas {

class ApplicationDataContainer : public GameFramework::Storage::StorageDataContainer {
 public:
  ApplicationDataContainer() : StorageDataContainer(nullptr), version(this) {}

  VersionData& Version() { return version.Data(); }
  VersionData::Container& VersionContainer() { return version; }

 protected:
  void OnSaveData() override { version.SaveData(); }

 private:
  VersionData::Container version;
};

}  // namespace Lorvane::Storage::StorageDatas
