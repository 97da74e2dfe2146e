/*
 * Implements stateless 2D vector arithmetic; the symmetric Randomize forwards to the two-bound
 * one, which draws from the platform's random source.
 */
#include "input_ui/Vector2Ext.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Random.h"

namespace nuvo {

platform::Vec2 Vector2Ext::LerpWithOffset(platform::Vec2 a, platform::Vec2 b, float t, platform::Vec2 offset) {
  return platform::Vec2::Lerp(a, b, std::clamp(t, 0.0F, 1.0F)) + offset;
}

bool Vector2Ext::IsZero(platform::Vec2 v) { return platform::Approximately(v.x, 0.0F) && platform::Approximately(v.y, 0.0F); }

platform::Vec2 Vector2Ext::ClampVec2(platform::Vec2 v, platform::Vec2 min, platform::Vec2 max) {
  // The lower bound is tested first, so crossed bounds still give a defined result, which
  // std::clamp would not promise.
  const auto clamp = [](float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); };
  return {clamp(v.x, min.x, max.x), clamp(v.y, min.y, max.y)};
}

bool Vector2Ext::IsEqual(platform::Vec2 a, platform::Vec2 b) {
  return platform::Approximately(a.x, b.x) && platform::Approximately(a.y, b.y);
}

platform::Vec2 Vector2Ext::AspectRatio(platform::Vec2 v, float maxSize) {
  const float larger = std::max(v.x, v.y);
  // Returning early for a larger component of 0 or less avoids dividing by it. For (200, 100) and
  // maxSize 50 the factor is 0.25, giving (50, 25).
  if (larger <= maxSize || larger <= 0.0F) return v;
  return v * (maxSize / larger);
}

platform::Vec2 Vector2Ext::Randomize(platform::Vec2 v, float range) { return Randomize(v, -range, range); }

platform::Vec2 Vector2Ext::Randomize(platform::Vec2 v, float from, float to) {
  const float fx = platform::Random::Range(from, to);
  const float fy = platform::Random::Range(from, to);
  return {v.x * fx, v.y * fy};
}

float Vector2Ext::InverseLerp(platform::Vec2 a, platform::Vec2 b, platform::Vec2 v) {
  const platform::Vec2 ab = b - a;
  const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
  // Coinciding ends would divide by zero below. With a = (0, 0), b = (10, 0), v = (4, 3) the
  // result is 40 / 100 = 0.4.
  if (lengthSquared <= 0.0F) return 0.0F;
  const platform::Vec2 av = v - a;
  return std::clamp((av.x * ab.x + av.y * ab.y) / lengthSquared, 0.0F, 1.0F);
}

}  // namespace nuvo
