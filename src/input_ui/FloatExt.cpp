#include "input_ui/FloatExt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/device/Random.h"

namespace nuvo {

float FloatExt::GetNearestPointf(float candidate, const std::vector<float>& list) {
  if (list.empty()) return candidate;
  float best = list.front();
  for (const float v : list)
    if (std::fabs(v - candidate) < std::fabs(best - candidate)) best = v;
  return best;
}

platform::Vec2 FloatExt::ToVector2(std::span<const float> values) {
  return {!values.empty() ? values[0] : 0.0F, values.size() > 1 ? values[1] : 0.0F};
}

platform::Color FloatExt::ToColor(std::span<const float> values) {
  const auto at = [&](std::size_t i, float missing) { return i < values.size() ? values[i] : missing; };
  return {at(0, 0.0F), at(1, 0.0F), at(2, 0.0F), at(3, 1.0F)};
}

float FloatExt::Round(float f, int digits) {
  if (!std::isfinite(f)) return f;
  // Beyond 149 decimals every float is already exact.
  digits = digits < 0 ? 0 : (digits > 150 ? 150 : digits);
  // printf formats the exact binary value and, in the default rounding mode, breaks exact ties to
  // even; reading the decimal back gives the float nearest to the rounded value.
  const double value = f;
  const int size = std::snprintf(nullptr, 0, "%.*f", digits, value);
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*f", digits, value);
  return std::strtof(text.c_str(), nullptr);
}

float FloatExt::WrapAngle(float a) {
  float m = std::fmod(a, 360.0F);
  if (m < 0.0F) m += 360.0F;
  if (m >= 360.0F) m -= 360.0F;  // a tiny negative a rounds up to 360
  return m > 180.0F ? m - 360.0F : m;
}

float FloatExt::AngleBetween(float x, float y, float offset) {
  float angle = std::fmod(std::atan2(y, x) * platform::kRad2Deg + offset, 360.0F);
  if (angle < 0.0F) angle += 360.0F;
  return angle >= 360.0F ? angle - 360.0F : angle;
}

float FloatExt::Random(float min, float max) { return platform::Random::Range(min, max); }

float FloatExt::Random(float v) { return platform::Random::Range(-v, v); }

float FloatExt::FirstHorizontalCenterX(int count, float itemWidth, float spacing) {
  const auto n = static_cast<float>(count);
  return spacing / 2 + itemWidth / 2 - (n * itemWidth + n * spacing) / 2;
}

float FloatExt::FirstHorizontalRightX(float containerWidth, int count, float itemWidth, float spacing) {
  const auto n = static_cast<float>(count);
  return spacing / 2 + itemWidth / 2 + containerWidth / 2 - (n * itemWidth + n * spacing);
}

}  // namespace nuvo
