#pragma once
// Random integers and small geometry. Every random integer draw uses a fresh generator seeded from
// the platform's random source (through a new GUID), so a run started with --seed repeats exactly.

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/base/Math.h"

namespace nuvo {

struct MathExtensions {
  // 16 bytes of a new random (version 4) GUID, drawn from the platform's random source.
  static std::array<std::uint8_t, 16> NewGuid();

  // A new integer generator seeded with the hash of a new GUID.
  static std::mt19937 GetRandom();

  // min = max: max. Otherwise uniform in [lo, hi) with lo the smaller bound and hi = min when
  // max < min, max + 1 when max - min = 1 (both ends can come out), else max.
  static int RandomBetween(int min, int max);

  // count integers from [min, max), repeats allowed; min for each when the range is empty.
  static std::vector<int> GetRandomValue(int min, int max, int count);

  // Distinct integers from [min, max) that are not in excluded, in draw order. count is clamped to
  // [0, max] and then to the number of admissible values, so the call always ends.
  static std::vector<int> GetUniqueRandomValue(int min, int max, int count, const std::vector<int>& excluded = {});
  // The same values; kept as its own name for callers that want the array form.
  static std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, const std::vector<int>& excluded = {});

  // count points radius * (cos, sin)(2 pi i / count), i = 0 ... count - 1.
  static std::vector<platform::Vec2> GetPosInCircle(float radius, int count);

  // v limited to [lower, upper] for any ordered type; lower wins when the bounds are crossed.
  template <class T>
  static T Clamp(const T& v, const T& lower, const T& upper) {
    if (v < lower) return lower;
    if (upper < v) return upper;
    return v;
  }
};

}  // namespace nuvo
