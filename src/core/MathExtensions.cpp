#include "core/MathExtensions.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/device/Random.h"

namespace nuvo {

std::array<std::uint8_t, 16> MathExtensions::NewGuid() {
  std::array<std::uint8_t, 16> bytes{};
  const std::uint64_t hi = platform::Random::Next64();
  const std::uint64_t lo = platform::Random::Next64();
  for (std::size_t i = 0; i < 8; ++i) {
    bytes[i] = static_cast<std::uint8_t>(hi >> (8U * i));
    bytes[8 + i] = static_cast<std::uint8_t>(lo >> (8U * i));
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0FU) | 0x40U);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3FU) | 0x80U);  // RFC 4122 variant
  return bytes;
}

std::mt19937 MathExtensions::GetRandom() {
  // FNV-1a: a fixed hash, so the same --seed gives the same generators on every platform.
  std::uint32_t hash = 2166136261U;
  for (const std::uint8_t b : NewGuid()) {
    hash ^= b;
    hash *= 16777619U;
  }
  return std::mt19937(hash);
}

int MathExtensions::RandomBetween(int min, int max) {
  if (min == max) return max;
  // 64-bit bounds: max + 1 must not overflow at the top of the int range.
  const std::int64_t lo = std::min(min, max);
  std::int64_t hi = max;
  if (max < min) {
    hi = min;
  } else if (static_cast<std::int64_t>(max) - min == 1) {
    hi = static_cast<std::int64_t>(max) + 1;
  }
  std::mt19937 gen = GetRandom();
  return static_cast<int>(std::uniform_int_distribution<std::int64_t>(lo, hi - 1)(gen));
}

std::vector<int> MathExtensions::GetRandomValue(int min, int max, int count) {
  std::vector<int> values;
  if (count <= 0) return values;
  values.reserve(static_cast<std::size_t>(count));
  std::mt19937 gen = GetRandom();
  for (int i = 0; i < count; ++i)
    values.push_back(max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(gen));
  return values;
}

std::vector<int> MathExtensions::GetUniqueRandomValue(int min, int max, int count, const std::vector<int>& excluded) {
  std::vector<int> values;
  count = Clamp(count, 0, std::max(max, 0));
  if (count == 0 || max <= min) return values;
  const std::unordered_set<int> banned(excluded.begin(), excluded.end());
  std::int64_t admissible = static_cast<std::int64_t>(max) - min;
  for (const int e : banned)
    if (e >= min && e < max) --admissible;
  count = static_cast<int>(std::min<std::int64_t>(count, admissible));
  values.reserve(static_cast<std::size_t>(count));
  std::unordered_set<int> taken;
  std::mt19937 gen = GetRandom();
  std::uniform_int_distribution<int> pick(min, max - 1);
  while (static_cast<int>(values.size()) < count) {
    const int v = pick(gen);
    if (banned.count(v) != 0 || !taken.insert(v).second) continue;
    values.push_back(v);
  }
  return values;
}

std::vector<int> MathExtensions::GetUniqueRandomValueArr(int min, int max, int count, const std::vector<int>& excluded) {
  return GetUniqueRandomValue(min, max, count, excluded);
}

std::vector<platform::Vec2> MathExtensions::GetPosInCircle(float radius, int count) {
  std::vector<platform::Vec2> points;
  if (count <= 0) return points;
  points.reserve(static_cast<std::size_t>(count));
  constexpr double kTwoPi = 6.283185307179586476925;
  for (int i = 0; i < count; ++i) {
    const double angle = kTwoPi * i / count;
    points.emplace_back(radius * static_cast<float>(std::cos(angle)), radius * static_cast<float>(std::sin(angle)));
  }
  return points;
}

}  // namespace nuvo
