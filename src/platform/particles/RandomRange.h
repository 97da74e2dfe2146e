#pragma once
// A start value drawn for each particle: uniform in [min, max], or exactly min when the two are equal.

#include "platform/device/Random.h"

namespace platform {

struct RandomRange {
  float min = 0.0F;
  float max = 0.0F;

  constexpr RandomRange() = default;
  // A fixed value.
  constexpr RandomRange(float value) : min(value), max(value) {}  // NOLINT: a plain number reads as a fixed range
  constexpr RandomRange(float lo, float hi) : min(lo), max(hi) {}

  // One value from the platform's random source.
  float Draw() const { return min == max ? min : Random::Range(min, max); }
};

}  // namespace platform
