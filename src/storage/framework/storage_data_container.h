#pragma once
// A node of the record tree. A container is dirty when it or anything below
// it holds unsaved changes; the first change raises OnDirty once, and the
// parent stops the climb as soon as it is already dirty, so a burst of
// changes costs one event per level per save interval.
#include "frame/event_list.h"

namespace GameFramework::Storage {

class StorageDataContainer {
 public:
  // A parent, when given, must outlive this container (parents own their children).
  explicit StorageDataContainer(StorageDataContainer* parent = nullptr);
  StorageDataContainer(const StorageDataContainer&) = delete;
  StorageDataContainer& operator=(const StorageDataContainer&) = delete;
  virtual ~StorageDataContainer() = default;

  bool IsDirty() const { return isDirty; }
  void SetIsDirty(bool value);
  Event<>& OnDirty() { return onDirty; }

  // Writes what changed below this container; a clean container returns at once.
  void SaveData() {
    if (!isDirty) return;
    OnSaveData();
    isDirty = false;
  }

 protected:
  virtual void OnSaveData() = 0;
  void DirtyHandler();

 private:
  bool isDirty = false;
  Event<> onDirty;
};

}  // namespace GameFramework::Storage
