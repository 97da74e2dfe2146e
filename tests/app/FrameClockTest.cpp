/*
 * Drives the frame clock with hand-moved time, so tick lengths and wake-up times can be checked
 * without real waiting. The clock reads the time and sleeps through two callbacks into one shared
 * fake, which records each requested wake-up.
 */
#include "platform/app/FrameClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace platform {
namespace {

using std::chrono::milliseconds;

struct FakeTime {
  FrameClock::TimePoint now{};
  std::vector<FrameClock::TimePoint> sleeps;
  // Both callbacks hold this object's address, so it must outlive the clock and not move.
  FrameClock Clock() {
    return FrameClock([this] { return now; },
                      [this](FrameClock::TimePoint until) {
                        sleeps.push_back(until);
                        now = until;
                      });
  }
};

TEST(FrameClockTest, DeltaIsSecondsSinceTheLastTickClampedToATenth) {
  struct Case {
    milliseconds gap;
    float dt;
  };
  const Case cases[] = {
      {milliseconds(0), 0.0F},   {milliseconds(16), 0.016F}, {milliseconds(99), 0.099F},
      {milliseconds(100), 0.1F}, {milliseconds(101), 0.1F},  {milliseconds(30000), 0.1F},
  };
  FakeTime time;
  FrameClock clock = time.Clock();
  clock.Start();
  // No time has passed since Start, yet this tick is not 0; the 0 ms case below is.
  EXPECT_NEAR(clock.Tick(), 1.0F / 60.0F, 1e-6F) << "the first frame counts as one nominal frame";
  for (const Case& c : cases) {
    time.now += c.gap;
    EXPECT_NEAR(clock.Tick(), c.dt, 1e-6F) << c.gap.count() << " ms";
  }
}

TEST(FrameClockTest, ALittleLateKeepsTheScheduleFarBehindRestartsIt) {
  FakeTime time;
  FrameClock clock = time.Clock();
  clock.Start();
  const FrameClock::TimePoint start = time.now;
  const auto period = FrameClock::kFramePeriod;

  time.now += period + milliseconds(2);  // late for the first due time, by less than a frame
  clock.WaitForNextFrame();
  EXPECT_TRUE(time.sleeps.empty());
  clock.WaitForNextFrame();  // the second due time is still ahead: sleep until exactly then
  ASSERT_EQ(time.sleeps.size(), 1U);
  EXPECT_EQ(time.sleeps[0], start + 2 * period);

  // The last sleep left time at start + 2 periods. This moves it to start + 5 with start + 3 due,
  // two periods behind, so the next wake-up is start + 6, not start + 4.
  time.now += 3 * period;  // more than a frame behind: no sleep, no catching up
  clock.WaitForNextFrame();
  EXPECT_EQ(time.sleeps.size(), 1U);
  const FrameClock::TimePoint restarted = time.now;
  clock.WaitForNextFrame();
  ASSERT_EQ(time.sleeps.size(), 2U);
  EXPECT_EQ(time.sleeps[1], restarted + period);
}

}  // namespace
}  // namespace platform
