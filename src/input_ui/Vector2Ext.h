#pragma once
// Operations on 2D vectors: conversions, approximate tests, per-component arithmetic, fitting into a
// size, random scaling (from the platform's random source) and projection.

#include <array>
#include <vector>

#include "platform/base/Math.h"

namespace nuvo {

struct Vector2Ext {
  // Components truncated towards 0.
  static platform::Vec2Int ToVector2Int(platform::Vec2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }
  static platform::Vec3 ToVector3(platform::Vec2 v) { return {v.x, v.y, 0.0F}; }
  static platform::Vec2 Create(float f) { return {f, f}; }
  // lerp(a, b, clamp(t, 0, 1)) + offset.
  static platform::Vec2 LerpWithOffset(platform::Vec2 a, platform::Vec2 b, float t, platform::Vec2 offset);
  // Both components approximately 0.
  static bool IsZero(platform::Vec2 v);
  static std::array<float, 2> ToFloats(platform::Vec2 v) { return {v.x, v.y}; }
  static std::vector<float> ToListFloat(platform::Vec2 v) { return {v.x, v.y}; }
  // Each component limited to [min, max] of that component.
  static platform::Vec2 ClampVec2(platform::Vec2 v, platform::Vec2 min, platform::Vec2 max);
  // Approximately equal per component.
  static bool IsEqual(platform::Vec2 a, platform::Vec2 b);
  // v scaled down uniformly so that its larger component is at most maxSize; unchanged otherwise.
  static platform::Vec2 AspectRatio(platform::Vec2 v, float maxSize);
  // The larger component.
  static float Max(platform::Vec2 v) { return v.x > v.y ? v.x : v.y; }
  // The larger of each component.
  static platform::Vec2 Max(platform::Vec2 a, platform::Vec2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  static platform::Vec2 Mul(platform::Vec2 v, platform::Vec2 w) { return {v.x * w.x, v.y * w.y}; }
  static platform::Vec2 Mul(platform::Vec2 v, float f) { return {v.x * f, v.y * f}; }
  static platform::Vec2 Add(platform::Vec2 v, platform::Vec2 w) { return v + w; }
  static platform::Vec2 AddX(platform::Vec2 v, float x) { return {v.x + x, v.y}; }
  static platform::Vec2 AddY(platform::Vec2 v, float y) { return {v.x, v.y + y}; }
  static platform::Vec2 SetX(platform::Vec2 v, float x) { return {x, v.y}; }
  static platform::Vec2 SetY(platform::Vec2 v, float y) { return {v.x, y}; }
  // Each component multiplied by its own uniform factor in [-range, range].
  static platform::Vec2 Randomize(platform::Vec2 v, float range);
  // Each component multiplied by its own uniform factor in [from, to].
  static platform::Vec2 Randomize(platform::Vec2 v, float from, float to);
  // The projection of v onto a -> b as a fraction of its length, clamped to [0, 1]; 0 when a = b.
  static float InverseLerp(platform::Vec2 a, platform::Vec2 b, platform::Vec2 v);
};

}  // namespace nuvo
