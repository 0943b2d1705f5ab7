/*
 * Passes dirtiness up the tree: the constructor subscribes the parent's DirtyHandler to this
 * node's event, which fires only when a clean node turns dirty.
 */
#include "storage/framework/storage_data_container.h"

namespace GameFramework::Storage {

StorageDataContainer::StorageDataContainer(StorageDataContainer* parent) {
  if (parent) onDirty.Add([parent] { parent->DirtyHandler(); });
}

void StorageDataContainer::SetIsDirty(bool value) {
  if (value == isDirty) return;
  isDirty = value;
  if (value) onDirty.Invoke();
}

void StorageDataContainer::DirtyHandler() {
  if (isDirty) return;
  isDirty = true;
  onDirty.Invoke();
}

}  // namespace GameFramework::Storage
