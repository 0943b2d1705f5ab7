#pragma once
// Turns records into stored JSON text under keys built from path segments,
// and whole files under the persistent data folder. The record containers
// load and save through the one instance.
#include <memory>
#include <string>
#include <string_view>

#include "storage/framework/path.h"
#include "storage/framework/storage_data.h"

namespace GameFramework::Storage {

class StorageSystem {
 public:
  // Becomes Instance; reads the persistent data folder once.
  StorageSystem();
  StorageSystem(const StorageSystem&) = delete;
  StorageSystem& operator=(const StorageSystem&) = delete;
  virtual ~StorageSystem();

  static StorageSystem* Instance() { return instance_; }
  const std::string& PersistentDataPath() const { return persistentDataPath; }

  // Compact JSON of `data` under the key of `paths`.
  void SaveStorageData(const StorageData& data, const PathArray& paths);
  // A new T read from the stored entry; false (and `data` null) when there is
  // none. A stored text that does not fit T is logged, kept under
  // "<key>.corrupt", and reported as no entry, so the record starts from its
  // defaults and every other record carries on.
  template <class T>
  bool TryLoadStorageData(std::unique_ptr<T>& data, const PathArray& paths) {
    data.reset();
    auto fresh = std::make_unique<T>();
    if (!TryLoadInto(*fresh, paths)) return false;
    data = std::move(fresh);
    return true;
  }

  void SaveStringStorageData(const std::string& data, const PathArray& paths);
  bool TryLoadStringStorageData(std::string& data, const PathArray& paths);
  bool SaveFile(std::string_view contents, const PathArray& paths);
  bool TryLoadFile(std::string& contents, const PathArray& hierarchy);

  // The key that keeps a stored text which did not fit its record.
  static std::string CorruptKey(const std::string& key) { return key + ".corrupt"; }

 protected:
  std::string persistentDataPath;

 private:
  bool TryLoadInto(StorageData& fresh, const PathArray& paths);
  static inline StorageSystem* instance_ = nullptr;
};

}  // namespace GameFramework::Storage
