#pragma once
#include <functional>

namespace FrameworkTools {

struct Tools {
  // Sets `value` from `get` when `function` says yes; otherwise the default.
  // `get` is not called when `function` is false.
  template <class T>
  static bool TryOutValue(const std::function<bool()>& function, const std::function<T()>& get, T& value) {
    if (function && function() && get) {
      value = get();
      return true;
    }
    value = T{};
    return false;
  }
};

}  // namespace FrameworkTools
