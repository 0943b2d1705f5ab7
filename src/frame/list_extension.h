#pragma once
// Safe indexing and the shuffle every feature shares. The shuffle's draw
// order is fixed (one Next(n) per step from the end), so a seeded source
// always yields the same order.
#include <utility>
#include <vector>

#include "engine/random.h"
#include "frame/tools.h"

namespace FrameworkTools::System::Collections::Generic {

struct ListExtension {
  template <class T>
  static bool CheckIndex(const std::vector<T>* list, int index) {
    return list && index >= 0 && index < static_cast<int>(list->size());
  }
  template <class T>
  static bool CheckIndex(const std::vector<T>& list, int index) {
    return CheckIndex(&list, index);
  }
  template <class T>
  static bool TryGetValue(const std::vector<T>* list, int index, T& value) {
    return Tools::TryOutValue<T>([&] { return CheckIndex(list, index); }, [&] { return (*list)[index]; }, value);
  }
  template <class T>
  static bool TryGetValue(const std::vector<T>& list, int index, T& value) {
    return TryGetValue(&list, index, value);
  }
  template <class T>
  static void Swap(std::vector<T>& list, int index1, int index2) {
    if (index1 == index2) return;
    std::swap(list[index1], list[index2]);
  }
  // Anything with `int Next(int maxExclusive)`.
  template <class T, class R>
  static void Shuffle(std::vector<T>& list, R& random) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = random.Next(n);
      --n;
      Swap(list, n, k);
    }
  }
};

}  // namespace FrameworkTools::System::Collections::Generic
