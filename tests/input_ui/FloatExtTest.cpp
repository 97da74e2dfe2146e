/*
 * Checks the float helpers: rounding, angles, row layout, random ranges and conversions from
 * lists. Most cases are tables of inputs with results worked out by hand, and the layout test also
 * checks a symmetry that must hold for every row. Only the random test draws on shared state, the
 * platform's generator, which it seeds first.
 */
#include "input_ui/FloatExt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/device/Random.h"

namespace nuvo {
namespace {

TEST(FloatExtTest, RoundBreaksExactTiesToEven) {
  const struct {
    float f;
    int digits;
    float rounded;
  } cases[] = {
      {2.5F, 0, 2.0F},     {3.5F, 0, 4.0F},     {-2.5F, 0, -2.0F},  {0.5F, 0, 0.0F},    {1.5F, 0, 2.0F},
      {0.125F, 2, 0.12F},  {0.375F, 2, 0.38F},  {-0.625F, 2, -0.62F}, {2.25F, 1, 2.2F}, {2.75F, 1, 2.8F},
      // Not ties: the float lies just above or below the decimal half.
      {0.15F, 1, 0.2F},    {2.675F, 2, 2.67F},  {1.005F, 2, 1.0F},   {3.14159F, 3, 3.142F},
      {123.456F, -1, 123.0F}, {16777216.0F, 2, 16777216.0F},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatExt::Round(c.f, c.digits), c.rounded) << c.f << " to " << c.digits;
  EXPECT_TRUE(std::isnan(FloatExt::Round(NAN, 2)));
  EXPECT_EQ(FloatExt::Round(INFINITY, 2), INFINITY);
}

// Wrapping gives a range above -180 and up to 180, so -180 itself becomes 180. AngleBetween adds
// its third argument and then normalises: direction (0, 1) is 90, plus 270 is 360, which reads as
// 0.
TEST(FloatExtTest, AnglesAreWrappedAndNormalised) {
  const struct {
    float a;
    float wrapped;
  } wraps[] = {{0, 0}, {180, 180}, {190, -170}, {360, 0}, {540, 180}, {-190, 170}, {-270, 90}, {-180, 180}, {725, 5}};
  for (const auto& w : wraps) EXPECT_FLOAT_EQ(FloatExt::WrapAngle(w.a), w.wrapped) << w.a;
  EXPECT_FLOAT_EQ(FloatExt::NormalizeAngle(-30), 330);
  EXPECT_FLOAT_EQ(FloatExt::NormalizeAngle(30), 30);
  EXPECT_FLOAT_EQ(FloatExt::AngleBetween(0, -1), 270);
  EXPECT_FLOAT_EQ(FloatExt::AngleBetween(1, 0, -90), 270);
  EXPECT_FLOAT_EQ(FloatExt::AngleBetween(0, 1, 270), 0);
}

// The first centre is -(count - 1) * (width + spacing) / 2; three items of width 2 with spacing 1
// start at -3. The second check steps to the last centre, which must mirror the first.
TEST(FloatExtTest, FirstHorizontalCenterXCentresTheRowAroundZero) {
  const struct {
    int count;
    float width;
    float spacing;
    float first;
  } cases[] = {{1, 2, 1, 0}, {2, 2, 0, -1}, {3, 2, 1, -3}, {4, 1.5F, 0.5F, -3}};
  for (const auto& c : cases) {
    const float first = FloatExt::FirstHorizontalCenterX(c.count, c.width, c.spacing);
    EXPECT_FLOAT_EQ(first, c.first) << c.count;
    EXPECT_FLOAT_EQ(first + static_cast<float>(c.count - 1) * (c.width + c.spacing), -first) << c.count;
  }
  // The row's last item ends half a spacing inside the container's right edge.
  const float right = FloatExt::FirstHorizontalRightX(10, 3, 2, 1);
  // Here the centres are -2.5, 0.5 and 3.5, so the last item ends at 4.5, half a spacing short of
  // the edge at 5.
  EXPECT_FLOAT_EQ(right + 2 * (2 + 1) + 2.0F / 2 + 1.0F / 2, 10.0F / 2);
}

// The fixed seed makes every run draw the same numbers, so the two reach checks cannot fail by
// chance. An even spread would put about 12 of the 500 draws in each outer tenth.
TEST(FloatExtTest, RandomStaysInItsRangeAndReachesBothHalves) {
  platform::Random::Seed(5);
  bool low = false;
  bool high = false;
  for (int i = 0; i < 500; ++i) {
    const float r = FloatExt::Random(2.0F);
    EXPECT_GE(r, -2.0F);
    EXPECT_LE(r, 2.0F);
    low = low || r < -1.9F;
    high = high || r > 1.9F;
    const float s = FloatExt::Random(3.0F, 1.0F);  // swapped bounds are accepted
    EXPECT_GE(s, 1.0F);
    EXPECT_LE(s, 3.0F);
  }
  EXPECT_TRUE(low);
  EXPECT_TRUE(high);
}

// Missing colour channels read as 0 but missing alpha reads as 1, and values past the fourth are
// ignored.
TEST(FloatExtTest, ConversionsReadMissingValuesAsDefaults) {
  const std::vector<float> one{4};
  EXPECT_EQ(FloatExt::ToVector2(one), (platform::Vec2{4, 0}));
  EXPECT_EQ(FloatExt::ToVector2(std::vector<float>{}), (platform::Vec2{0, 0}));
  EXPECT_EQ(FloatExt::ToColor(std::vector<float>{1, 0.5F}), (platform::Color{1, 0.5F, 0, 1}));
  EXPECT_EQ(FloatExt::ToColor(std::vector<float>{0.1F, 0.2F, 0.3F, 0.4F, 9}), (platform::Color{0.1F, 0.2F, 0.3F, 0.4F}));
  EXPECT_FLOAT_EQ(FloatExt::GetNearestPointf(0.4F, {1, 0, -0.5F}), 0);
  EXPECT_FALSE(FloatExt::IsWithin(1, 1, 2));
}

}  // namespace
}  // namespace nuvo
