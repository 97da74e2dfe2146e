/*
 * Checks the vector helpers by passing in literal values and comparing what comes back. Most cases
 * have one exact answer; the random helper is instead drawn many times from a fixed seed and held
 * to its bounds. The helpers take a vector and return a result, so the tests need no scene and
 * share no fixture.
 */
#include <gtest/gtest.h>

#include "input_ui/Vector2Ext.h"
#include "input_ui/Vector2IntExt.h"
#include "input_ui/Vector3Ext.h"
#include "platform/device/Random.h"

namespace nuvo {
namespace {

TEST(VectorExtTest, Vector2ConversionsAndApproximateTests) {
  EXPECT_EQ(Vector2Ext::ToVector2Int({1.9F, -1.9F}), (platform::Vec2Int{1, -1}));  // truncated, not rounded
  // The smallest float above zero still counts as zero, while 1e-6 does not.
  EXPECT_TRUE(Vector2Ext::IsZero({0.0F, 1e-45F}));
  EXPECT_FALSE(Vector2Ext::IsZero({0.0F, 1e-6F}));
  EXPECT_TRUE(Vector2Ext::IsEqual({1000.0F, 1.0F}, {1000.0001F, 1.0F}));
  EXPECT_FALSE(Vector2Ext::IsEqual({1.0F, 1.0F}, {1.001F, 1.0F}));
  EXPECT_EQ(Vector2Ext::ClampVec2({-5, 5}, {0, 0}, {2, 3}), (platform::Vec2{0, 3}));
  // The parameter 2 is clamped to 1, which gives the end point (10, 0), and the offset is added
  // after that.
  EXPECT_EQ(Vector2Ext::LerpWithOffset({0, 0}, {10, 0}, 2.0F, {0, 1}), (platform::Vec2{10, 1}));
  EXPECT_EQ(Vector2Ext::Max({1, 4}, {3, 2}), (platform::Vec2{3, 4}));
}

// The longer side decides the factor: 100 / 400 turns 400 x 200 into 100 x 50. Vectors already
// within the limit, the zero vector included, come back unchanged.
TEST(VectorExtTest, AspectRatioOnlyScalesDown) {
  const struct {
    platform::Vec2 v;
    float maxSize;
    platform::Vec2 out;
  } cases[] = {{{400, 200}, 100, {100, 50}}, {{200, 400}, 100, {50, 100}}, {{40, 20}, 100, {40, 20}}, {{0, 0}, 100, {0, 0}}};
  for (const auto& c : cases) EXPECT_EQ(Vector2Ext::AspectRatio(c.v, c.maxSize), c.out) << c.v.x << "x" << c.v.y;
}

TEST(VectorExtTest, InverseLerpProjectsAndClamps) {
  // The point is projected onto the segment, so its y of 7 has no effect: 2.5 * 10 / 100 = 0.25.
  EXPECT_FLOAT_EQ(Vector2Ext::InverseLerp({0, 0}, {10, 0}, {2.5F, 7}), 0.25F);
  EXPECT_FLOAT_EQ(Vector2Ext::InverseLerp({0, 0}, {10, 0}, {-3, 0}), 0.0F);
  EXPECT_FLOAT_EQ(Vector2Ext::InverseLerp({0, 0}, {10, 0}, {30, 0}), 1.0F);
  EXPECT_FLOAT_EQ(Vector2Ext::InverseLerp({1, 1}, {1, 1}, {5, 5}), 0.0F);  // no direction to project on
}

TEST(VectorExtTest, RandomizeScalesEachComponentOnItsOwn) {
  platform::Random::Seed(8);
  bool different = false;
  float lowest = 1;
  float highest = -1;
  for (int i = 0; i < 400; ++i) {
    // With one bound the factor lies between -0.5 and 0.5; with two, as below, it lies between
    // them, so -2 ends up from -3 to -2.
    const platform::Vec2 r = Vector2Ext::Randomize({1, 1}, 0.5F);
    EXPECT_LE(r.x, 0.5F);
    EXPECT_GE(r.x, -0.5F);
    lowest = std::min(lowest, r.y);
    highest = std::max(highest, r.y);
    different = different || r.x != r.y;
    const platform::Vec2 s = Vector2Ext::Randomize({2, -2}, 1.0F, 1.5F);
    EXPECT_TRUE(s.x >= 2.0F && s.x <= 3.0F && s.y <= -2.0F && s.y >= -3.0F) << s.x << ", " << s.y;
  }
  EXPECT_TRUE(different);
  // The outer tenth of each half must be reached. With an even spread, 400 draws would miss one
  // such end with a chance of about 0.95 to the power 400, around one in a billion.
  EXPECT_LT(lowest, -0.45F);
  EXPECT_GT(highest, 0.45F);
}

TEST(VectorExtTest, Vector3AndVector2IntSettersKeepTheOtherComponents) {
  // The vector is const and each call starts from (1, 2, 3) again, since the helpers return a
  // changed copy.
  const platform::Vec3 v{1, 2, 3};
  EXPECT_EQ(Vector3Ext::SetX(v, 9), (platform::Vec3{9, 2, 3}));
  EXPECT_EQ(Vector3Ext::AddY(v, 1), (platform::Vec3{1, 3, 3}));
  EXPECT_EQ(Vector3Ext::SetZ(v, 0), (platform::Vec3{1, 2, 0}));
  EXPECT_EQ(Vector3Ext::ToVector2(v), (platform::Vec2{1, 2}));
  EXPECT_EQ(Vector2IntExt::Flip({1, 2}), (platform::Vec2Int{2, 1}));
  EXPECT_EQ(Vector2IntExt::AddX({1, 2}, 3), (platform::Vec2Int{4, 2}));
  EXPECT_EQ(Vector2IntExt::ToVector2({1, 2}), (platform::Vec2{1, 2}));
}

}  // namespace
}  // namespace nuvo
