/*
 * Wraps a 64-bit Mersenne Twister in range helpers and keeps one process-wide instance, created on
 * first use from the steady clock, which the static calls share. After seeding, draws repeat as
 * long as they are made in the same order.
 */
#include "engine/random.h"

#include <chrono>

namespace Engine {

int SeededRandom::Next(int maxExclusive) {
  // The distribution's upper bound is inclusive and must not lie below the lower one, so an empty
  // range returns early, without advancing the engine.
  if (maxExclusive <= 0) return 0;
  return std::uniform_int_distribution<int>(0, maxExclusive - 1)(engine_);
}

int SeededRandom::Next(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

double SeededRandom::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

void SeededRandom::NextBytes16(std::uint8_t out[16]) {
  const std::uint64_t a = engine_(), b = engine_();
  for (int i = 0; i < 8; ++i) {
    out[i] = static_cast<std::uint8_t>(a >> (8 * i));
    out[8 + i] = static_cast<std::uint8_t>(b >> (8 * i));
  }
}

namespace {
SeededRandom& Global() {
  static SeededRandom rng(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return rng;
}
}  // namespace

// Assigns into the existing object, so references handed out by Source() stay valid and continue
// from the new seed.
void Random::Seed(std::uint64_t seed) { Global() = SeededRandom(seed); }

float Random::value() {
  // 24 bits over 2^24 - 1 reaches both ends of the closed range exactly.
  return static_cast<float>(Global().Next(1 << 24)) / static_cast<float>((1 << 24) - 1);
}

int Random::Range(int minInclusive, int maxExclusive) { return Global().Next(minInclusive, maxExclusive); }

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return minInclusive + (maxInclusive - minInclusive) * value();
}

SeededRandom& Random::Source() { return Global(); }

}  // namespace Engine
