/*
 * Checks that Clock reads a replaced source exactly and returns to the system clock when given an
 * empty one.
 */
#include "platform/device/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using platform::Clock;

TEST(ClockTest, ReplacedSourceIsReadUntilRestored) {
  const auto pinned = std::chrono::system_clock::time_point(std::chrono::milliseconds(1'700'000'000'250));
  Clock::SetSource([pinned] { return pinned; });
  EXPECT_EQ(Clock::Now(), pinned);
  EXPECT_DOUBLE_EQ(Clock::Seconds(), 1'700'000'000.25);

  // Also needed as cleanup, since the source is shared by the whole program.
  Clock::SetSource({});
  const auto before = std::chrono::system_clock::now();
  const auto now = Clock::Now();
  const auto after = std::chrono::system_clock::now();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

}  // namespace
