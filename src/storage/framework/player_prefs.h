#pragma once
// Typed access to the persistent key-value store by path segments.
#include <functional>
#include <string>
#include <string_view>

#include "storage/framework/path.h"

namespace GameFramework::Storage {

class PlayerPrefs {
 public:
  static constexpr std::string_view PrefSeparator = "_";

  template <class T>
  using SetPrefFunc = std::function<void(const std::string& key, const T& value)>;
  template <class T>
  using GetPrefFunc = std::function<T(const std::string& key, const T& defaultValue)>;

  static void SetPrefInt(int value, const PathArray& paths);
  static void SetPrefString(const std::string& value, const PathArray& paths);
  // `value` is 0 / empty when the key is absent.
  static bool TryGetPrefInt(int& value, const PathArray& paths);
  static bool TryGetPrefString(std::string& value, const PathArray& paths);

  template <class T>
  static void SetPref(const T& value, const SetPrefFunc<T>& setPref, const PathArray& paths) {
    setPref(Path::GetPrefKey(paths), value);
  }
  template <class T>
  static bool TryGetPref(T& value, const GetPrefFunc<T>& getPref, const PathArray& paths) {
    const std::string key = Path::GetPrefKey(paths);
    value = T{};
    if (!HasKey(key)) return false;
    value = getPref(key, T{});
    return true;
  }

  // Whether the store holds the key of these segments.
  static bool HasPref(const PathArray& paths);
  static bool HasKey(const std::string& key);
};

}  // namespace GameFramework::Storage
