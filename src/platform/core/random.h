// Seeded random numbers of the running runtime, so tests replay exactly.
#pragma once

#include <cstdint>
#include <random>

#include "platform/core/math.h"

namespace platform {

class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // [minInclusive, maxExclusive); returns min when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // [min, max] inclusive.
  float Range(float min, float max);
  float value() { return Range(0.0f, 1.0f); }
  std::mt19937& engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

class Random {
 public:
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float min, float max);
  static float value();
  static Vector2 insideUnitCircle();
  static void InitState(std::uint32_t seed);
};

}  // namespace platform
