/*
 * Draws integers, floats and points in a disc from a Mersenne Twister; the static Random calls use
 * the current runtime's source, or a fixed-seed one when no runtime is current.
 */
#include "platform/core/random.h"

#include <cmath>

#include "platform/core/runtime.h"

namespace platform {

int RandomSource::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(engine_);
}

float RandomSource::Range(float min, float max) {
  if (max <= min) return min;
  // Inclusive of both ends: draw on a fine integer grid.
  std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
  // Both operands convert to float exactly, so t is 1 only at the last grid step.
  float t = static_cast<float>(d(engine_)) / static_cast<float>(1u << 24);
  return min + (max - min) * t;
}

namespace {
RandomSource& Source() {
  static RandomSource fallback(12345);
  Runtime* rt = Runtime::Current();
  return rt ? rt->random() : fallback;
}
}  // namespace

int Random::Range(int a, int b) {
  return Source().Range(a, b);
}
float Random::Range(float a, float b) {
  return Source().Range(a, b);
}
float Random::value() {
  return Source().value();
}
Vector2 Random::insideUnitCircle() {
  // The square root spreads points evenly by area; a plain radius would crowd the centre.
  float a = Source().Range(0.0f, 2 * kPi), r = std::sqrt(Source().value());
  return {std::cos(a) * r, std::sin(a) * r};
}
void Random::InitState(std::uint32_t seed) {
  Source().Seed(seed);
}

}  // namespace platform
