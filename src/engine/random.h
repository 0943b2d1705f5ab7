#pragma once
// Randomness. `Random` is the one global generator (seeded by `--seed`);
// `SeededRandom` is a private source that features seed themselves so their
// draws repeat (shuffles of boards, daily picks).
#include <cstdint>
#include <random>

namespace Engine {

class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed = 0) : engine_(seed) {}
  // Uniform integer in [0, maxExclusive); 0 when maxExclusive <= 0.
  int Next(int maxExclusive);
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Next(int minInclusive, int maxExclusive);
  // Uniform double in [0, 1).
  double NextDouble();
  // 16 random bytes (fresh 128-bit keys, as a GUID would be).
  void NextBytes16(std::uint8_t out[16]);

 private:
  std::mt19937_64 engine_;
};

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Uniform float in the closed range [0, 1].
  static float value();
  // Integer in [minInclusive, maxExclusive); minInclusive when empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // The generator itself, for shuffles that take a source.
  static SeededRandom& Source();
};

}  // namespace Engine
