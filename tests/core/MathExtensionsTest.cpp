#include "core/MathExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/device/Random.h"

namespace nuvo {
namespace {

std::set<int> Draws(int min, int max, int n = 400) {
  std::set<int> seen;
  for (int i = 0; i < n; ++i) seen.insert(MathExtensions::RandomBetween(min, max));
  return seen;
}

TEST(MathExtensionsTest, RandomBetweenExcludesMaxExceptForAOneWideRange) {
  platform::Random::Seed(3);
  const struct {
    int min;
    int max;
    std::set<int> values;
  } cases[] = {
      {3, 3, {3}},
      {0, 1, {0, 1}},  // both ends
      {0, 2, {0, 1}},
      {0, 5, {0, 1, 2, 3, 4}},
      {5, 2, {2, 3, 4}},  // crossed bounds: [2, 5)
      {-3, -2, {-3, -2}},
      {INT_MAX - 1, INT_MAX, {INT_MAX - 1, INT_MAX}},  // max + 1 must not overflow
  };
  for (const auto& c : cases) EXPECT_EQ(Draws(c.min, c.max), c.values) << c.min << ", " << c.max;
}

TEST(MathExtensionsTest, GetRandomValueDrawsCountValuesInRange) {
  platform::Random::Seed(4);
  const std::vector<int> values = MathExtensions::GetRandomValue(2, 5, 300);
  ASSERT_EQ(values.size(), 300U);
  EXPECT_EQ(std::set<int>(values.begin(), values.end()), (std::set<int>{2, 3, 4}));
  EXPECT_TRUE(MathExtensions::GetRandomValue(0, 5, -1).empty());
  EXPECT_EQ(MathExtensions::GetRandomValue(4, 4, 2), (std::vector<int>{4, 4}));
}

TEST(MathExtensionsTest, GetUniqueRandomValueIsDistinctSkipsExcludedAndAlwaysEnds) {
  platform::Random::Seed(9);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 50; ++i) {
    const std::vector<int> v = MathExtensions::GetUniqueRandomValue(0, 6, 4, {1, 3});
    ASSERT_EQ(v.size(), 4U);
    EXPECT_EQ(std::set<int>(v.begin(), v.end()), (std::set<int>{0, 2, 4, 5}));
    orders.insert(v);
  }
  EXPECT_GT(orders.size(), 1U);  // draw order, not sorted
  // count is clamped to max, then to what is admissible: asking for too many returns all there are.
  EXPECT_EQ(MathExtensions::GetUniqueRandomValue(0, 3, 10).size(), 3U);
  EXPECT_EQ(MathExtensions::GetUniqueRandomValue(0, 4, 4, {0, 1, 2}), (std::vector<int>{3}));
  EXPECT_TRUE(MathExtensions::GetUniqueRandomValue(0, 4, 2, {0, 1, 2, 3}).empty());
  EXPECT_TRUE(MathExtensions::GetUniqueRandomValue(0, 0, 2).empty());
  EXPECT_TRUE(MathExtensions::GetUniqueRandomValueArr(0, 5, -2).empty());
}

TEST(MathExtensionsTest, GetPosInCircleSpacesPointsEvenly) {
  const std::vector<platform::Vec2> points = MathExtensions::GetPosInCircle(2.0F, 4);
  ASSERT_EQ(points.size(), 4U);
  const platform::Vec2 expected[] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(points[i].x, expected[i].x, 1e-5F) << i;
    EXPECT_NEAR(points[i].y, expected[i].y, 1e-5F) << i;
  }
  EXPECT_TRUE(MathExtensions::GetPosInCircle(1.0F, 0).empty());
  EXPECT_EQ(MathExtensions::Clamp(7, 0, 5), 5);
  EXPECT_EQ(MathExtensions::Clamp(-1.0, 0.0, 5.0), 0.0);
}

}  // namespace
}  // namespace nuvo
