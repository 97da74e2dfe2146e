#include <gtest/gtest.h>

#include "platform/input/TouchIdMap.h"

namespace {

using platform::TouchIdMap;

TEST(TouchIdMapTest, FingersTakeTheLowestFreeSmallIdAndGiveItBack) {
  TouchIdMap map;
  EXPECT_EQ(map.Acquire(0x7fff'0000'1234), 0);
  EXPECT_EQ(map.Acquire(-5), 1);
  EXPECT_EQ(map.Acquire(0x7fff'0000'1234), 0);  // a finger already down keeps its id
  EXPECT_EQ(map.Acquire(99), 2);
  EXPECT_EQ(map.Release(-5), 1);
  EXPECT_EQ(map.Acquire(1000), 1);  // the freed id is reused first
  EXPECT_EQ(map.Find(99), 2);
  EXPECT_EQ(map.Release(424242), std::nullopt);  // a finger whose press was never seen
  EXPECT_EQ(map.Find(424242), std::nullopt);
  EXPECT_EQ(map.Count(), 3U);
  map.Clear();
  EXPECT_EQ(map.Acquire(99), 0);
}

}  // namespace
