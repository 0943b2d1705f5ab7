#pragma once
// Weighted pick over (value, weight) pairs with the global generator.
#include <utility>
#include <vector>

#include "engine/random.h"

namespace GameFramework {

struct MathUtility {
  // Ties go to the earlier pair; zero weights are never picked; an empty or
  // all-zero list gives the value type's default.
  template <class T>
  static T GetRandomValueWithWeight(const std::vector<std::pair<T, float>>& values) {
    return GetRandomValueWithWeight(values, Engine::Random::value());
  }
  // The same with the uniform draw `r` in [0, 1] given (tests, seeded callers).
  template <class T>
  static T GetRandomValueWithWeight(const std::vector<std::pair<T, float>>& values, float r) {
    float total = 0;
    for (const auto& v : values) total += v.second;
    float s = 0;
    for (const auto& v : values) {
      if (v.second == 0) continue;
      s += v.second;
      if (total * r <= s) return v.first;
    }
    return T{};
  }
};

}  // namespace GameFramework
