/*
 * Checks the float easing functions of CEasings, and the defaults of the Timing constructors,
 * against values worked out here. Most easing tests walk one table, Curves(), which pairs each
 * function under test with a double precision reference and the enumeration value that selects it.
 * The sweep tests feed that table the points from Samples(), comparing with a tolerance against
 * the references and exactly where two float paths must agree. The remaining tests pin what a
 * sweep would miss: the ends, the meeting point of the halves, the breakpoints and the
 * enumeration's numbers.
 */
#include "tween/CEasings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tween/Timing.h"

namespace nuvo {
namespace {

// Reference curves in double precision, written from the published formulas rather than from the
// float code, so a wrong constant or branch in the float code shows up as a mismatch.
const double kPi = 3.14159265358979323846;
double Pow2(double x) { return std::pow(2.0, x); }
// Four parabolas of the same steepness, each reaching 1 where it hands over. Since 2.75 squared is
// 7.5625, k = 1/2.75 gives exactly 1 in the first, and k = 2/2.75 gives 0.25 + 0.75 = 1 in the
// second.
double BounceOutRef(double k) {
  if (k < 1 / 2.75) return 7.5625 * k * k;
  if (k < 2 / 2.75) return 7.5625 * (k - 1.5 / 2.75) * (k - 1.5 / 2.75) + 0.75;
  if (k < 2.5 / 2.75) return 7.5625 * (k - 2.25 / 2.75) * (k - 2.25 / 2.75) + 0.9375;
  return 7.5625 * (k - 2.625 / 2.75) * (k - 2.625 / 2.75) + 0.984375;
}
const double kS = 1.70158;
// The InOut form of Back uses a larger overshoot than In and Out, about 2.5949.
const double kS2 = 1.70158 * 1.525;
// Angular speed of a sine with period 0.4, that is 5 pi per unit of k.
const double kOmega = 2 * kPi / 0.4;

// One row of the table. The name is more than a label: tests pick rows by the prefix "Elastic" and
// by the substring "InOut", so a renamed row can change its tolerance or drop out of a test.
struct Curve {
  std::string name;
  float (*fn)(float);
  // A plain function pointer, so the lambdas in the table cannot capture; they read the constants
  // above instead.
  double (*ref)(double);
  Easing easing;  // the enumeration value that selects it; Linear for the direct-only families
};

const std::vector<Curve>& Curves() {
  // Built on the first call and shared by the tests after that.
  static const std::vector<Curve> curves = {
      {"Quadratic.In", &CEasings::Quadratic::In, [](double k) { return k * k; }, Easing::InQuad},
      {"Quadratic.Out", &CEasings::Quadratic::Out, [](double k) { return k * (2 - k); }, Easing::OutQuad},
      {"Quadratic.InOut", &CEasings::Quadratic::InOut,
       [](double k) { return k < 0.5 ? 2 * k * k : 1 - 2 * (1 - k) * (1 - k); }, Easing::InOutQuad},
      {"Cubic.In", &CEasings::Cubic::In, [](double k) { return k * k * k; }, Easing::InCubic},
      {"Cubic.Out", &CEasings::Cubic::Out, [](double k) { return std::pow(k - 1, 3) + 1; }, Easing::OutCubic},
      {"Cubic.InOut", &CEasings::Cubic::InOut,
       [](double k) { return k < 0.5 ? 4 * std::pow(k, 3) : 1 - 4 * std::pow(1 - k, 3); }, Easing::InOutCubic},
      {"Quartic.In", &CEasings::Quartic::In, [](double k) { return std::pow(k, 4); }, Easing::InQuart},
      {"Quartic.Out", &CEasings::Quartic::Out, [](double k) { return 1 - std::pow(k - 1, 4); }, Easing::OutQuart},
      {"Quartic.InOut", &CEasings::Quartic::InOut,
       [](double k) { return k < 0.5 ? 8 * std::pow(k, 4) : 1 - 8 * std::pow(1 - k, 4); }, Easing::InOutQuart},
      {"Quintic.In", &CEasings::Quintic::In, [](double k) { return std::pow(k, 5); }, Easing::InQuint},
      {"Quintic.Out", &CEasings::Quintic::Out, [](double k) { return std::pow(k - 1, 5) + 1; }, Easing::OutQuint},
      {"Quintic.InOut", &CEasings::Quintic::InOut,
       [](double k) { return k < 0.5 ? 16 * std::pow(k, 5) : 1 - 16 * std::pow(1 - k, 5); }, Easing::InOutQuint},
      {"Sinusoidal.In", &CEasings::Sinusoidal::In, [](double k) { return 1 - std::cos(k * kPi / 2); },
       Easing::Linear},
      {"Sinusoidal.Out", &CEasings::Sinusoidal::Out, [](double k) { return std::sin(k * kPi / 2); }, Easing::Linear},
      {"Sinusoidal.InOut", &CEasings::Sinusoidal::InOut, [](double k) { return 0.5 * (1 - std::cos(kPi * k)); },
       Easing::Linear},
      {"Exponential.In", &CEasings::Exponential::In, [](double k) { return k == 0 ? 0 : Pow2(10 * (k - 1)); },
       Easing::InExpo},
      {"Exponential.Out", &CEasings::Exponential::Out, [](double k) { return k == 1 ? 1 : 1 - Pow2(-10 * k); },
       Easing::OutExpo},
      {"Exponential.InOut", &CEasings::Exponential::InOut,
       [](double k) {
         // Without this the ends would be off by half of 2^-10.
         if (k == 0 || k == 1) return k;
         // The second half mirrors the first: k = 0.25 gives 0.5 * 2^-5 = 0.015625 and k = 0.75
         // gives 1 - 0.015625 = 0.984375.
         return k < 0.5 ? 0.5 * Pow2(20 * k - 10) : 1 - 0.5 * Pow2(10 - 20 * k);
       },
       Easing::InOutExpo},
      {"Circular.In", &CEasings::Circular::In, [](double k) { return 1 - std::sqrt(1 - k * k); }, Easing::InCirc},
      {"Circular.Out", &CEasings::Circular::Out, [](double k) { return std::sqrt(1 - (k - 1) * (k - 1)); },
       Easing::OutCirc},
      {"Circular.InOut", &CEasings::Circular::InOut,
       [](double k) {
         // Two quarter circles joined at one half: k = 0.3 gives 0.5 * (1 - 0.8) = 0.1, and k =
         // 0.7 gives 0.5 * (1 + 0.8) = 0.9.
         return k < 0.5 ? 0.5 * (1 - std::sqrt(1 - 4 * k * k)) : 0.5 * (1 + std::sqrt(1 - (2 * k - 2) * (2 * k - 2)));
       },
       Easing::InOutCirc},
      {"Elastic.In", &CEasings::Elastic::In,
       [](double k) { return (k == 0 || k == 1) ? k : -Pow2(10 * (k - 1)) * std::sin((k - 1.1) * kOmega); },
       Easing::Linear},
      {"Elastic.Out", &CEasings::Elastic::Out,
       [](double k) { return (k == 0 || k == 1) ? k : Pow2(-10 * k) * std::sin((k - 0.1) * kOmega) + 1; },
       Easing::Linear},
      {"Elastic.InOut", &CEasings::Elastic::InOut,
       [](double k) {
         // Maps k from 0..1 to -1..1, so both halves share one sine. At k = 0.5, a is 0 and s is
         // sin(-pi/2) = -1, which gives 0.5 * -1 + 1 = 0.5.
         const double a = 2 * k - 1;
         const double s = std::sin((a - 0.1) * kOmega);
         return 2 * k < 1 ? -0.5 * Pow2(10 * a) * s : 0.5 * Pow2(-10 * a) * s + 1;
       },
       Easing::Linear},
      {"Back.In", &CEasings::Back::In, [](double k) { return k * k * ((kS + 1) * k - kS); }, Easing::InBack},
      {"Back.Out", &CEasings::Back::Out, [](double k) { return (k - 1) * (k - 1) * ((kS + 1) * (k - 1) + kS) + 1; },
       Easing::OutBack},
      {"Back.InOut", &CEasings::Back::InOut,
       [](double k) {
         const double u = 2 * k;
         if (u < 1) return 0.5 * u * u * ((kS2 + 1) * u - kS2);
         // At u = 1 the inner product is -1, so the result is 0.5 * (-1 + 2) = 0.5 and the halves
         // join.
         return 0.5 * ((u - 2) * (u - 2) * ((kS2 + 1) * (u - 2) + kS2) + 2);
       },
       Easing::InOutBack},
      {"Bounce.In", &CEasings::Bounce::In, [](double k) { return 1 - BounceOutRef(1 - k); }, Easing::InBounce},
      {"Bounce.Out", &CEasings::Bounce::Out, &BounceOutRef, Easing::OutBounce},
      {"Bounce.InOut", &CEasings::Bounce::InOut,
       [](double k) { return k < 0.5 ? 0.5 * (1 - BounceOutRef(1 - 2 * k)) : 0.5 * BounceOutRef(2 * k - 1) + 0.5; },
       Easing::InOutBounce},
  };
  return curves;
}

// Sample points: a regular grid plus points either side of every branch change.
std::vector<float> Samples() {
  std::vector<float> ks;
  // Sixty-fourths are exact in float, so 0, 0.25, 0.5, 0.75 and 1 are hit exactly.
  for (int i = 0; i <= 64; ++i) ks.push_back(static_cast<float>(i) / 64.0F);
  for (float edge : {0.5F, 1.0F / 2.75F, 2.0F / 2.75F, 2.5F / 2.75F, 0.25F, 0.75F}) {
    // The thousandth keeps these points clear of the edge, where rounding could send the float and
    // double code down different branches. The edges of Bounce.Out get an exact test of their own
    // below. All points stay within 0..1, so the square roots in the Circular references never see
    // a negative number.
    ks.push_back(std::nextafter(edge, 0.0F) - 0.001F);
    ks.push_back(edge + 0.001F);
  }
  return ks;
}

TEST(CEasings, EveryFamilyFollowsItsFormula) {
  for (const Curve& c : Curves()) {
    for (float k : Samples()) {
      // Elastic swings with a steep slope; its float phase costs a few more ulps than the others.
      const double tol = c.name.rfind("Elastic", 0) == 0 ? 2e-5 : 2e-6;
      EXPECT_NEAR(c.fn(k), c.ref(k), tol) << c.name << " at k=" << k;
    }
  }
}

TEST(CEasings, GetEasingDispatchesToTheFamilyFunctionExactly) {
  for (const Curve& c : Curves()) {
    // Linear marks the Sinusoidal and Elastic rows, which no enumeration value selects, so there
    // is nothing to dispatch.
    if (c.easing == Easing::Linear) continue;
    // Both sides should run the same float code on the same input, so even the last bit must
    // match.
    for (float k : Samples()) EXPECT_EQ(CEasings::GetEasing(k, c.easing), c.fn(k)) << c.name << " at k=" << k;
  }
}

// The table samples the numbering, including the first and last values and the start of several
// families. A value inserted or moved between them shifts a later number and fails here. Note that
// Quint comes after Circ, not after Quart.
TEST(CEasings, EnumerationNumberingIsFixed) {
  const std::vector<std::pair<Easing, int>> table = {
      {Easing::Linear, 0},     {Easing::InQuad, 1},      {Easing::InOutQuart, 9}, {Easing::InExpo, 10},
      {Easing::OutExpo, 11},   {Easing::InOutExpo, 12},  {Easing::InCirc, 13},    {Easing::InQuint, 16},
      {Easing::InOutQuint, 18}, {Easing::InBounce, 19}, {Easing::InBack, 22},    {Easing::InOutBack, 24},
  };
  for (const auto& [easing, value] : table) EXPECT_EQ(static_cast<int>(easing), value);
}

TEST(CEasings, LinearAndUnknownValuesReturnTheInput) {
  // 0 is Linear; 25 is one past InOutBack, the highest value pinned above, and -1 lies below the
  // range.
  for (int value : {0, 25, -1, 1000}) {
    // 1.7 and -0.2 lie outside 0..1 and must come back unclamped.
    for (float t : {0.0F, 0.3F, 1.0F, 1.7F, -0.2F}) {
      EXPECT_EQ(CEasings::GetEasing(t, static_cast<Easing>(value)), t) << "easing " << value << " t=" << t;
    }
  }
}

TEST(CEasings, EveryCurveMapsTheEndsOntoTheEnds) {
  for (const Curve& c : Curves()) {
    if (c.name == "Elastic.InOut") continue;  // below
    EXPECT_NEAR(c.fn(0.0F), 0.0F, 1e-6) << c.name;
    EXPECT_NEAR(c.fn(1.0F), 1.0F, 1e-6) << c.name;
  }
  // Elastic.InOut has no end tests, so its ends sit half a 2^-10 swing off: sin(-5.5 pi) = 1.
  EXPECT_FLOAT_EQ(CEasings::Elastic::InOut(0.0F), -0.5F / 1024.0F);
  // At the upper end the sine is sin(4.5 pi) = 1, so the curve finishes above 1 by the same
  // amount.
  EXPECT_FLOAT_EQ(CEasings::Elastic::InOut(1.0F), 1.0F + 0.5F / 1024.0F);
}

TEST(CEasings, InOutFormsMeetAtOneHalf) {
  for (const Curve& c : Curves()) {
    if (c.name.find("InOut") == std::string::npos) continue;
    // Just below one half the first-half formula applies; Circular rises vertically there, so the
    // meeting is checked a little further off.
    const float below = 0.5F - 1e-4F;
    EXPECT_NEAR(c.fn(0.5F), 0.5F, 1e-6) << c.name;
    // The wide tolerance is for Circular: at k = 0.4999 the root is sqrt(1 - 0.9996), about 0.02,
    // so the curve is still near 0.49.
    EXPECT_NEAR(c.fn(below), 0.5F, 0.02) << c.name;
  }
}

TEST(CEasings, BackOvershootsBetweenTheEnds) {
  // By the formula, 0.25 * (2.70158 * 0.5 - 1.70158) is about -0.088; Out mirrors it to about
  // 1.088.
  EXPECT_LT(CEasings::Back::In(0.5F), 0.0F);
  EXPECT_GT(CEasings::Back::Out(0.5F), 1.0F);
  EXPECT_FLOAT_EQ(CEasings::Back::s, 1.70158F);
  EXPECT_FLOAT_EQ(CEasings::Back::s2, 1.70158F * 1.525F);
}

TEST(CEasings, ExponentialEndsAreExact) {
  EXPECT_EQ(CEasings::Exponential::In(0.0F), 0.0F);  // the plain formula would give 2^-10
  EXPECT_EQ(CEasings::Exponential::Out(1.0F), 1.0F);  // and 1 - 2^-10 here
  EXPECT_EQ(CEasings::Exponential::InOut(0.0F), 0.0F);
  EXPECT_EQ(CEasings::Exponential::InOut(1.0F), 1.0F);
  // "Approximately 1" reaches a millionth below 1; "approximately 0" only the subnormals.
  EXPECT_EQ(CEasings::Exponential::Out(1.0F - 5e-7F), 1.0F);
  EXPECT_EQ(CEasings::Exponential::In(std::numeric_limits<float>::denorm_min() * 4), 0.0F);
  // 1e-30 is tiny but still a normal float, so it must take the formula and give 2^-10 rather than
  // 0.
  EXPECT_FLOAT_EQ(CEasings::Exponential::In(1e-30F), 1.0F / 1024.0F);
  EXPECT_LT(CEasings::Exponential::Out(0.999F), 1.0F);
}

TEST(CEasings, ElasticEndsAreExactAndItSwingsPastBothEnds) {
  EXPECT_EQ(CEasings::Elastic::In(0.0F), 0.0F);
  EXPECT_EQ(CEasings::Elastic::In(1.0F), 1.0F);
  EXPECT_EQ(CEasings::Elastic::Out(0.0F), 0.0F);
  EXPECT_EQ(CEasings::Elastic::Out(1.0F), 1.0F);
  // Here the reference gives -2^-1.5 * sin(-1.25 pi) = -0.25, and Out at 0.15 mirrors it to 1.25.
  EXPECT_LT(CEasings::Elastic::In(0.85F), 0.0F);
  EXPECT_GT(CEasings::Elastic::Out(0.15F), 1.0F);
}

// Each breakpoint belongs to the parabola on its right (strict less-than tests). At 2/2.75 the two
// parabolas differ in the last bit, so the exact comparison sees which one was taken.
TEST(CEasings, BounceBreakpointsTakeTheNextBranch) {
  struct Case {
    float k;
    float leftOffset, leftAdd;    // parabola on the left of k (offset 0, add 0 for the first)
    float rightOffset, rightAdd;  // parabola on the right of k
  };
  const float c = 7.5625F;
  // Worked in float and squared as c * j * j, because the exact comparisons below depend on the
  // rounding of each step.
  auto parabola = [c](float k, float offset, float add) {
    const float j = k - offset;
    return c * j * j + add;
  };
  const std::vector<Case> cases = {
      {1.0F / 2.75F, 0.0F, 0.0F, 1.5F / 2.75F, 0.75F},
      {2.0F / 2.75F, 1.5F / 2.75F, 0.75F, 2.25F / 2.75F, 0.9375F},
      {2.5F / 2.75F, 2.25F / 2.75F, 0.9375F, 2.625F / 2.75F, 0.984375F},
  };
  for (const Case& cs : cases) {
    EXPECT_EQ(CEasings::Bounce::Out(cs.k), parabola(cs.k, cs.rightOffset, cs.rightAdd)) << "k=" << cs.k;
    // The closest float below the breakpoint, so even a one-step shift of the branch is caught.
    const float below = std::nextafter(cs.k, 0.0F);
    EXPECT_EQ(CEasings::Bounce::Out(below), parabola(below, cs.leftOffset, cs.leftAdd)) << "below k=" << cs.k;
  }
  EXPECT_LT(CEasings::Bounce::Out(2.0F / 2.75F), 1.0F);  // the right branch, not the left one's exact 1
  EXPECT_NEAR(CEasings::Bounce::Out(1.0F), 1.0F, 1e-6);
}

TEST(Timing, OmittedFieldsTakeTheirDefaults) {
  struct Case {
    Timing timing;
    float dur, dly;
    Easing easing;
    int repeat;
  };
  // The type of the second argument decides what it sets: 0.5F is a delay, the int 3 a repeat
  // count and an Easing the curve. Writing 3.0F in the third row would select the delay instead.
  const std::vector<Case> cases = {
      {Timing(2.0F), 2.0F, 0.0F, Easing::Linear, 0},
      {Timing(2.0F, 0.5F), 2.0F, 0.5F, Easing::Linear, 0},
      {Timing(2.0F, 3), 2.0F, 0.0F, Easing::Linear, 3},
      {Timing(2.0F, Easing::OutBack), 2.0F, 0.0F, Easing::OutBack, 0},
      {Timing(2.0F, 0.5F, Easing::InQuad), 2.0F, 0.5F, Easing::InQuad, 0},
      {Timing(2.0F, 0.5F, Easing::InQuad, -1), 2.0F, 0.5F, Easing::InQuad, -1},
  };
  for (const Case& c : cases) {
    // Checking a copy covers the constructor and the copying of all four fields at once.
    const Timing copy(c.timing);
    EXPECT_EQ(copy.dur, c.dur);
    EXPECT_EQ(copy.dly, c.dly);
    EXPECT_EQ(copy.easing, c.easing);
    EXPECT_EQ(copy.repeat, c.repeat);
  }
}

}  // namespace
}  // namespace nuvo
