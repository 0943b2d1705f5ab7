#pragma once
// Base of every persisted record. Setters go through the three protected
// operations so that a record knows when it differs from what was last
// written; the first change after a save raises OnDirty, which the record's
// container passes up to the roots.
#include <utility>

#include "frame/event_list.h"
#include "storage/framework/json_codec.h"

namespace GameFramework::Storage {

class StorageData {
 public:
  StorageData() = default;
  StorageData(const StorageData&) = delete;
  StorageData& operator=(const StorageData&) = delete;
  virtual ~StorageData() = default;

  bool IsDirty() const { return isDirty; }
  // Raises OnDirty only on a change from clean to dirty.
  void SetIsDirty(bool value) {
    if (value == isDirty) return;
    isDirty = value;
    if (value) onDirty.Invoke();
  }
  Event<>& OnDirty() { return onDirty; }

  // The record's stored members as one JSON object.
  virtual void WriteJson(Json& out) const = 0;
  // Takes every member present in `in`; throws StorageFormatError.
  virtual void ReadJson(const Json& in) = 0;

 protected:
  // Value members: unchanged assignments cost nothing and write nothing.
  template <class T, class U>
  void SetProperty(T& currentValue, U&& newValue) {
    if (currentValue == newValue) return;
    currentValue = std::forward<U>(newValue);
    SetIsDirty(true);
  }
  // Collections and nested objects: no comparison, always dirty.
  template <class T, class U>
  void SetPropertyDirty(T& currentValue, U&& newValue) {
    currentValue = std::forward<U>(newValue);
    SetIsDirty(true);
  }
  // The caller may change the collection in place, so handing it out counts
  // as a change.
  template <class T>
  T& GetPropertyDirty(T& currentValue) {
    SetIsDirty(true);
    return currentValue;
  }

 private:
  bool isDirty = false;
  Event<> onDirty;
};

// Implements the JSON form from the record's Members table (see json_codec.h).
template <class Derived>
class StorageRecord : public StorageData {
 public:
  void WriteJson(Json& out) const override { JsonCodec::WriteObject(out, static_cast<const Derived&>(*this)); }
  void ReadJson(const Json& in) override { JsonCodec::ReadObject(in, static_cast<Derived&>(*this), {}); }
};

}  // namespace GameFramework::Storage
