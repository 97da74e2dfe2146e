/*
 * Turns a linear progress into a curved one with stateless formulas; GetEasing picks the formula
 * for a stored Easing value. Out curves are the In curves turned about the centre, 1 - In(1 - k).
 * Most InOut forms double k into u, use a half-size In while u < 1, and then a half-size Out
 * written with j = u - 2, which runs from -1 to 0.
 */
#include "tween/CEasings.h"

#include <cmath>

#include "platform/base/Math.h"

namespace nuvo {

namespace {
constexpr float kPi = 3.14159265358979323846F;
constexpr float kElasticOmega = 2.0F * kPi / 0.4F;  // 5 pi: one period every 0.4 of progress
}  // namespace

float CEasings::GetEasing(float t, Easing easing) {
  switch (easing) {
    case Easing::Linear: return t;
    case Easing::InQuad: return Quadratic::In(t);
    case Easing::OutQuad: return Quadratic::Out(t);
    case Easing::InOutQuad: return Quadratic::InOut(t);
    case Easing::InCubic: return Cubic::In(t);
    case Easing::OutCubic: return Cubic::Out(t);
    case Easing::InOutCubic: return Cubic::InOut(t);
    case Easing::InQuart: return Quartic::In(t);
    case Easing::OutQuart: return Quartic::Out(t);
    case Easing::InOutQuart: return Quartic::InOut(t);
    case Easing::InExpo: return Exponential::In(t);
    case Easing::OutExpo: return Exponential::Out(t);
    case Easing::InOutExpo: return Exponential::InOut(t);
    case Easing::InCirc: return Circular::In(t);
    case Easing::OutCirc: return Circular::Out(t);
    case Easing::InOutCirc: return Circular::InOut(t);
    case Easing::InQuint: return Quintic::In(t);
    case Easing::OutQuint: return Quintic::Out(t);
    case Easing::InOutQuint: return Quintic::InOut(t);
    case Easing::InBounce: return Bounce::In(t);
    case Easing::OutBounce: return Bounce::Out(t);
    case Easing::InOutBounce: return Bounce::InOut(t);
    case Easing::InBack: return Back::In(t);
    case Easing::OutBack: return Back::Out(t);
    case Easing::InOutBack: return Back::InOut(t);
  }
  return t;  // a stored value outside the enumeration
}

float CEasings::Quadratic::In(float k) { return k * k; }
// Equals 1 - (1 - k)^2, so k = 0.5 gives 0.75.
float CEasings::Quadratic::Out(float k) { return k * (2.0F - k); }
float CEasings::Quadratic::InOut(float k) {
  const float u = 2.0F * k;
  if (u < 1.0F) return 0.5F * u * u;
  // At k = 0.75, u is 1.5 and the result is -0.5 * (0.5 * -1.5 - 1) = 0.875, the mirror of 0.125
  // at k = 0.25. Both formulas give 0.5 at the middle.
  return -0.5F * ((u - 1.0F) * (u - 3.0F) - 1.0F);
}

float CEasings::Cubic::In(float k) { return k * k * k; }
float CEasings::Cubic::Out(float k) {
  const float j = k - 1.0F;
  // j is negative or zero here and an odd power keeps its sign, so the term is added: k = 0.5
  // gives -0.125 + 1 = 0.875.
  return j * j * j + 1.0F;
}
float CEasings::Cubic::InOut(float k) {
  const float u = 2.0F * k;
  if (u < 1.0F) return 0.5F * u * u * u;
  const float j = u - 2.0F;
  return 0.5F * (j * j * j + 2.0F);
}

float CEasings::Quartic::In(float k) { return k * k * k * k; }
float CEasings::Quartic::Out(float k) {
  const float j = k - 1.0F;
  // An even power loses the sign of j, so the term is subtracted, unlike in Cubic and Quintic: k =
  // 0.5 gives 1 - 0.0625 = 0.9375.
  return 1.0F - j * j * j * j;
}
float CEasings::Quartic::InOut(float k) {
  const float u = 2.0F * k;
  if (u < 1.0F) return 0.5F * u * u * u * u;
  const float j = u - 2.0F;
  return -0.5F * (j * j * j * j - 2.0F);
}

float CEasings::Quintic::In(float k) { return k * k * k * k * k; }
float CEasings::Quintic::Out(float k) {
  const float j = k - 1.0F;
  return j * j * j * j * j + 1.0F;
}
float CEasings::Quintic::InOut(float k) {
  const float u = 2.0F * k;
  if (u < 1.0F) return 0.5F * u * u * u * u * u;
  const float j = u - 2.0F;
  return 0.5F * (j * j * j * j * j + 2.0F);
}

// In and Out follow a quarter turn of the circle, InOut a half turn; In(0.5) is about 0.293.
float CEasings::Sinusoidal::In(float k) { return 1.0F - std::cos(k * kPi / 2.0F); }
float CEasings::Sinusoidal::Out(float k) { return std::sin(k * kPi / 2.0F); }
float CEasings::Sinusoidal::InOut(float k) { return 0.5F * (1.0F - std::cos(kPi * k)); }

float CEasings::Exponential::In(float k) {
  // Only the start needs a test: at k = 1 the exponent is 0 and the result is already 1. Out is
  // the reverse, and InOut needs both tests.
  if (platform::Approximately(k, 0.0F)) return 0.0F;
  return std::exp2(10.0F * (k - 1.0F));
}
float CEasings::Exponential::Out(float k) {
  if (platform::Approximately(k, 1.0F)) return 1.0F;
  return 1.0F - std::exp2(-10.0F * k);
}
float CEasings::Exponential::InOut(float k) {
  if (platform::Approximately(k, 0.0F)) return 0.0F;
  if (platform::Approximately(k, 1.0F)) return 1.0F;
  const float u = 2.0F * k;
  if (u < 1.0F) return 0.5F * std::exp2(10.0F * (u - 1.0F));
  return 0.5F * (2.0F - std::exp2(-10.0F * (u - 1.0F)));
}

// Needs k within [-1, 1]; beyond that the root of a negative number gives NaN. Out likewise needs
// k within [0, 2].
float CEasings::Circular::In(float k) { return 1.0F - std::sqrt(1.0F - k * k); }
float CEasings::Circular::Out(float k) {
  const float j = k - 1.0F;
  return std::sqrt(1.0F - j * j);
}
float CEasings::Circular::InOut(float k) {
  const float u = 2.0F * k;
  if (u < 1.0F) return -0.5F * (std::sqrt(1.0F - u * u) - 1.0F);
  const float j = u - 2.0F;
  return 0.5F * (std::sqrt(1.0F - j * j) + 1.0F);
}

float CEasings::Elastic::In(float k) {
  if (platform::Approximately(k, 0.0F)) return 0.0F;
  if (platform::Approximately(k, 1.0F)) return 1.0F;
  // The shift of 1.1 puts the sine a quarter period before zero at k = 1, where it is -1, so the
  // curve arrives at 1. Out uses 0.1 in the same way to leave from 0.
  return -std::exp2(10.0F * (k - 1.0F)) * std::sin((k - 1.1F) * kElasticOmega);
}
float CEasings::Elastic::Out(float k) {
  if (platform::Approximately(k, 0.0F)) return 0.0F;
  if (platform::Approximately(k, 1.0F)) return 1.0F;
  return std::exp2(-10.0F * k) * std::sin((k - 0.1F) * kElasticOmega) + 1.0F;
}
float CEasings::Elastic::InOut(float k) {
  // a runs from -1 to 1 and is 0 at the middle, where the sine is -1 and both formulas give 0.5.
  const float a = 2.0F * k - 1.0F;
  const float phase = (a - 0.1F) * kElasticOmega;
  if (2.0F * k < 1.0F) return -0.5F * std::exp2(10.0F * a) * std::sin(phase);
  return 0.5F * std::exp2(-10.0F * a) * std::sin(phase) + 1.0F;
}

// Negative while k < s / (s + 1), about 0.63, with its lowest value near -0.1 at k = 0.42. Out
// mirrors this and peaks near 1.1 at k = 0.58.
float CEasings::Back::In(float k) { return k * k * ((s + 1.0F) * k - s); }
float CEasings::Back::Out(float k) {
  const float j = k - 1.0F;
  return j * j * ((s + 1.0F) * j + s) + 1.0F;
}
float CEasings::Back::InOut(float k) {
  const float u = 2.0F * k;
  // Halving the curve would halve its dip too; the larger s2 keeps it near -0.1.
  if (u < 1.0F) return 0.5F * (u * u * ((s2 + 1.0F) * u - s2));
  const float j = u - 2.0F;
  return 0.5F * (j * j * ((s2 + 1.0F) * j + s2) + 2.0F);
}

float CEasings::Bounce::Out(float k) {
  // This is 2.75 squared, so the first parabola reaches 1 exactly at k = 1 / 2.75. Each later arc
  // starts at 1, sinks to its added constant and returns to 1. At k = 0.5 the second arc gives
  // about 0.0156 + 0.75 = 0.7656.
  constexpr float kCoef = 7.5625F;
  if (k < 1.0F / 2.75F) return kCoef * k * k;
  if (k < 2.0F / 2.75F) {
    const float j = k - 1.5F / 2.75F;
    return kCoef * j * j + 0.75F;
  }
  if (k < 2.5F / 2.75F) {
    const float j = k - 2.25F / 2.75F;
    return kCoef * j * j + 0.9375F;
  }
  const float j = k - 2.625F / 2.75F;
  return kCoef * j * j + 0.984375F;
}
float CEasings::Bounce::In(float k) { return 1.0F - Out(1.0F - k); }
float CEasings::Bounce::InOut(float k) {
  // Each half runs a whole Bounce at half height: k = 0.25 gives 0.5 * (1 - Out(0.5)), about
  // 0.117, and k = 0.75 about 0.883.
  if (k < 0.5F) return 0.5F * (1.0F - Out(1.0F - 2.0F * k));
  return 0.5F * Out(2.0F * k - 1.0F) + 0.5F;
}

}  // namespace nuvo
