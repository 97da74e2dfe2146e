#pragma once
// Operations on floats: ranges, exact decimal rounding, angles in degrees, random draws from the
// platform's random source, and the x of the first item of a centred row.

#include <span>
#include <vector>

#include "platform/base/Math.h"

namespace nuvo {

struct FloatExt {
  // Strict: min < v < max.
  static bool IsWithin(float v, float min, float max) { return min < v && v < max; }
  // The first element nearest to candidate; candidate itself when the list is empty.
  static float GetNearestPointf(float candidate, const std::vector<float>& list);

  static platform::Vec2 ToVector2(float v) { return {v, v}; }
  // (first, second); a missing value reads as 0.
  static platform::Vec2 ToVector2(std::span<const float> values);
  // (r, g, b, a) from the first four values; a missing channel reads as 0, a missing alpha as 1.
  static platform::Color ToColor(std::span<const float> values);

  // f rounded to digits decimals, ties to even, decided on f's exact binary value (0.125 -> 0.12,
  // 0.375 -> 0.38, 2.5 -> 2). Negative digits round to whole numbers; NaN and infinities pass.
  static float Round(float f, int digits);

  // a wrapped into (-180, 180] degrees.
  static float WrapAngle(float a);
  // a + 360 when a is negative.
  static float NormalizeAngle(float a) { return a < 0.0F ? a + 360.0F : a; }
  // atan2(y, x) in degrees plus offset, moved into [0, 360).
  static float AngleBetween(float x, float y, float offset = 0.0F);

  static float Multiply(float a, float b) { return a * b; }
  static float Half(float v) { return v * 0.5F; }
  // Uniform in [min, max], both ends included.
  static float Random(float min, float max);
  // Uniform in [-v, v].
  static float Random(float v);

  // x of the first of count items of itemWidth, spacing apart, laid out centred around 0.
  static float FirstHorizontalCenterX(int count, float itemWidth, float spacing);
  // x of the first of count items laid out so that the row ends at the right edge of a container of
  // containerWidth centred around 0.
  static float FirstHorizontalRightX(float containerWidth, int count, float itemWidth, float spacing);
};

}  // namespace nuvo
