/*
 * Checks the integer helpers with fixed input tables, plus one statistical test for the weighted
 * draw. Random choices are made repeatable by seeding the platform's random source first, and the
 * indices that come back are gathered in a set, so both a missing and an unexpected index fail the
 * comparison.
 */
#include "input_ui/IntExt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/device/Random.h"

namespace nuvo {
namespace {

TEST(IntExtTest, LoopCountsUpAndLoopReverseCountsDown) {
  std::vector<int> up;
  std::vector<int> down;
  IntExt::Loop(3, [&](int i) { up.push_back(i); });
  IntExt::LoopReverse(3, [&](int i) { down.push_back(i); });
  EXPECT_EQ(up, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(down, (std::vector<int>{2, 1, 0}));
  IntExt::Loop(3, nullptr);  // an empty callback is a no-op, not a crash
  IntExt::LoopReverse(0, [&](int i) { down.push_back(i); });
  EXPECT_EQ(down.size(), 3U);
}

TEST(IntExtTest, SecToClockDigitDropsHoursAndPadsSeconds) {
  // Whole hours are dropped before formatting: 3675 leaves 75 seconds, hence "1:15", and 3600
  // leaves nothing. A negative time reads as zero.
  const struct {
    int sec;
    const char* text;
  } cases[] = {{0, "0:00"}, {5, "0:05"}, {60, "1:00"}, {75, "1:15"}, {599, "9:59"},
               {3599, "59:59"}, {3600, "0:00"}, {3675, "1:15"}, {-5, "0:00"}};
  for (const auto& c : cases) EXPECT_EQ(IntExt::SecToClockDigit(c.sec), c.text) << c.sec;
}

TEST(IntExtTest, SecToReadableTimeKeepsTheTrailingSpaceAfterMinutes) {
  const struct {
    // A zero part is left out altogether, so zero seconds give an empty text. 7260 is two hours
    // and one minute; the hours vanish and "1m " remains.
    int sec;
    const char* text;
  } cases[] = {{75, "1m 15s"}, {60, "1m "}, {5, "5s"}, {0, ""}, {3600, ""}, {3605, "5s"}, {7260, "1m "}, {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(IntExt::SecToReadableTime(c.sec), c.text) << c.sec;
}

TEST(IntExtTest, GetRandomIdxByWeightsNeverPicksAZeroWeight) {
  platform::Random::Seed(11);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(IntExt::GetRandomIdxByWeights({0, 5}), 1);
    // A total of 1: a draw that could reach the total would fall off the end and read as index 0.
    EXPECT_EQ(IntExt::GetRandomIdxByWeights({0, 1}), 1);
    // The negative weight must count as zero and not be subtracted: 3 + 0 + 1 - 4 would make the
    // total 0, and index 2 could not come up.
    seen.insert(IntExt::GetRandomIdxByWeights({3, 0, 1, -4}));
  }
  EXPECT_EQ(seen, (std::set<int>{0, 2}));
  EXPECT_EQ(IntExt::GetRandomIdxByWeights({}), 0);
  EXPECT_EQ(IntExt::GetRandomIdxByWeights({0, 0}), 0);
}

TEST(IntExtTest, SmallNumberHelpers) {
  EXPECT_EQ(IntExt::GetNearestPointi(7, {1, 6, 8, 6}), 6);  // ties keep the first
  EXPECT_EQ(IntExt::GetNearestPointi(7, {}), 7);
  const struct {
    int v;
    int prev;
  } powers[] = {{-3, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 4}, {8, 4}, {9, 8}, {1 << 30, 1 << 29}};
  // The result is strictly below the input, so 8 gives 4 and not 8, and 1 gives 0 because no
  // smaller power exists.
  for (const auto& p : powers) EXPECT_EQ(IntExt::PrevPowerOfTwo(p.v), p.prev) << p.v;
  EXPECT_TRUE(IntExt::IsPowerOfTwo(1));
  EXPECT_TRUE(IntExt::IsPowerOfTwo(64));
  EXPECT_FALSE(IntExt::IsPowerOfTwo(0));
  EXPECT_FALSE(IntExt::IsPowerOfTwo(12));
  EXPECT_TRUE(IntExt::IsOdd(-3));
  EXPECT_TRUE(IntExt::IsEven(-4));
  EXPECT_TRUE(IntExt::IsWithin(5, 5, 6));
  EXPECT_FALSE(IntExt::IsWithin(7, 5, 6));
}

}  // namespace
}  // namespace nuvo
