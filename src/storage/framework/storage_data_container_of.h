#pragma once
// The container of one record: loads it on first read (or creates it from
// its defaults and writes that at once), relays its dirty flag upward, and
// writes it back at a save pass only when it changed.
#include <memory>

#include "frame/log_manager.h"
#include "storage/framework/storage_data_container.h"
#include "storage/framework/storage_system.h"

namespace GameFramework::Storage {

template <class T>
class StorageDataContainerOf : public StorageDataContainer {
 public:
  using StorageDataContainer::StorageDataContainer;

  // The record, loaded or created on first read; the same instance afterwards.
  T& Data() {
    if (!storageData) Load();
    return *storageData;
  }
  bool IsLoaded() const { return storageData != nullptr; }

  // The segments naming this record's entry.
  virtual const PathArray& StoragePaths() const = 0;

 protected:
  void OnSaveData() override {
    T& data = Data();
    if (!data.IsDirty()) return;
    SaveStorageData(data);
    data.SetIsDirty(false);
  }
  virtual void SaveStorageData(const T& data) {
    if (auto* system = StorageSystem::Instance()) {
      system->SaveStorageData(data, StoragePaths());
    } else {
      LogManager::LogError("Storage: no storage system; " + Path::GetPrefKey(StoragePaths()) + " not saved");
    }
  }
  virtual bool TryLoadStorageData(std::unique_ptr<T>& data) {
    auto* system = StorageSystem::Instance();
    return system && system->TryLoadStorageData(data, StoragePaths());
  }
  virtual std::unique_ptr<T> GetDefaultData() = 0;

 private:
  void Load() {
    std::unique_ptr<T> loaded;
    if (TryLoadStorageData(loaded) && loaded) {
      storageData = std::move(loaded);
    } else {
      storageData = GetDefaultData();
      SaveStorageData(*storageData);
    }
    storageData->OnDirty().Add([this] { DirtyHandler(); });
  }

  std::unique_ptr<T> storageData;
};

}  // namespace GameFramework::Storage
