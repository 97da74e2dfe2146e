#include "core/ToluTimeTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Services.h"
#include "platform/device/Clock.h"

namespace tolu {
namespace {

using Options = ToluTimeTracker::Options;
using ProgressEv = ToluTimeTracker::ProgressEv;

// A tracker with a journal of its callbacks, on a wall clock the test moves by hand.
class TimeTrackerTest : public ::testing::Test {
 protected:
  // The test's own services, dropped after everything below: nothing to reset afterwards.
  platform::Services services;

  // A fixed start, 50 years of 365 days after the clock's epoch, keeps the results independent of
  // the real time.
  std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50));
  std::vector<std::string> log;

  void SetUp() override {
    platform::Clock::SetSource([this] { return now; });
  }

  // Moves only the wall clock; the tracker sees nothing of it until Resume. Negative seconds turn
  // the clock back.
  void Wait(double seconds) {
    now += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
  }

  std::optional<ToluTimeTracker> tracker;
  ToluTimeTracker& Make(Options options) {
    tracker.emplace(std::move(options));
    tracker->Progress.SubscribeForever([this](const ProgressEv& ev) {
      log.push_back("p" + std::to_string(ev.Duration) + "/" + std::to_string(static_cast<int>(ev.Percentage * 100.0F)));
    });
    tracker->OnChangeStep.AddForever([this](int idx) { log.push_back("step" + std::to_string(idx)); });
    tracker->OnDone.AddForever([this] { log.push_back("done"); });
    return *tracker;
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
};

TEST_F(TimeTrackerTest, SingleStepCountsDownAndEndsOnTheTickThatReachesIt) {
  ToluTimeTracker& t = Make({.Steps = {60}});
  EXPECT_EQ(t.MaxDuration(), 60);
  EXPECT_EQ(t.RemainingTime(), 60);
  std::vector<int> remaining;
  std::vector<int> durations;
  t.Progress.SubscribeForever([&](const ProgressEv& ev) {
    remaining.push_back(t.RemainingTime());
    if (durations.empty() || durations.back() != ev.Duration) durations.push_back(ev.Duration);
  });
  int doneTick = 0;
  t.OnDone.AddForever([&] { doneTick = static_cast<int>(remaining.size()); });
  for (int i = 0; i < 130; ++i) t.Tick(0.5F);

  EXPECT_EQ(Count("done"), 1);
  EXPECT_TRUE(t.IsDone());
  EXPECT_FLOAT_EQ(t.CurDuration(), 60.0F);  // ticks after the end are ignored
  // Tick 120 brings the elapsed time to 60.0 and publishes twice: its tick, then the end.
  EXPECT_EQ(doneTick, 121);
  ASSERT_EQ(remaining.size(), 121U);
  for (int k = 1; k <= 120; ++k) EXPECT_EQ(remaining[static_cast<std::size_t>(k - 1)], 60 - k / 2) << "tick " << k;
  EXPECT_EQ(remaining.back(), 0);
  ASSERT_EQ(durations.size(), 61U);  // 0, 1, …, 60
  for (int s = 0; s <= 60; ++s) EXPECT_EQ(durations[static_cast<std::size_t>(s)], s);
  EXPECT_EQ(t.Progress.Value, (ProgressEv{60, 1.0F}));
}

TEST_F(TimeTrackerTest, StepsChangeThenEndInOrder) {
  ToluTimeTracker& t = Make({.Steps = {10, 10}});
  for (int i = 0; i < 19; ++i) t.Tick(0.5F);  // 9.5 s
  log.clear();
  t.Tick(0.5F);  // 10 s: the second step
  // The tick that crosses a boundary publishes its progress, raises the step change, then
  // publishes again. 10 s of 20 s is 50 percent.
  EXPECT_EQ(log, (std::vector<std::string>{"p10/50", "step1", "p10/50"}));
  EXPECT_EQ(t.CurStepIdx(), 1);
  for (int i = 0; i < 19; ++i) t.Tick(0.5F);
  EXPECT_EQ(Count("done"), 0);
  log.clear();
  t.Tick(0.5F);  // 20 s
  EXPECT_EQ(log, (std::vector<std::string>{"p20/100", "p20/100", "done"}));
}

TEST_F(TimeTrackerTest, ALongTickJumpsStraightToTheStepReached) {
  ToluTimeTracker& t = Make({.Steps = {1, 1, 1}});
  t.Tick(2.5F);
  // The steps end at 1, 2 and 3 s, so 2.5 s lies in step 2, and step 1 is skipped without an event
  // of its own.
  EXPECT_EQ(log, (std::vector<std::string>{"p2/83", "step2", "p2/83"}));
  t.Tick(1.0F);
  EXPECT_EQ(Count("done"), 1);
  EXPECT_EQ(t.RemainingTime(), 0);
}

TEST_F(TimeTrackerTest, StartsFromTheInitialDurationAndStep) {
  ToluTimeTracker& t = Make({.InitDuration = 5, .LastStepIdx = 0, .Steps = {10, 10}});
  EXPECT_EQ(t.RemainingTime(), 15);
  // 5 s of the 20 s total have already passed.
  EXPECT_FLOAT_EQ(t.Percentage(), 0.25F);
  t.Tick(4.0F);  // 9 s: still the first step
  EXPECT_EQ(Count("step1"), 0);
  t.Tick(1.0F);
  EXPECT_EQ(Count("step1"), 1);

  log.clear();
  // From here on t refers to a destroyed tracker; only later may be used.
  ToluTimeTracker& later = Make({.InitDuration = 12, .LastStepIdx = 1, .Steps = {10, 10}});
  later.Tick(0.5F);
  EXPECT_EQ(log, std::vector<std::string>{"p12/62"});  // already in step 1: no change raised
}

TEST_F(TimeTrackerTest, ResumeAddsTheWholeSecondsOfThePause) {
  struct Case {
    double away;
    float added;
  };
  for (const Case& c : {Case{5.9, 5.0F}, Case{0.4, 0.0F}, Case{1.0, 1.0F}, Case{-3.0, 0.0F}}) {
    ToluTimeTracker& t = Make({.Steps = {60}});
    // The half second shows that Resume keeps the fraction already elapsed: 5.9 s away gives 0.5 +
    // 5 = 5.5. A clock that went backwards adds nothing.
    t.Tick(0.5F);
    t.Pause();
    Wait(c.away);
    t.Resume();
    EXPECT_FLOAT_EQ(t.CurDuration(), 0.5F + c.added) << "away " << c.away;
  }
}

TEST_F(TimeTrackerTest, ResumeCountsEachPauseOnceAndNeedsOne) {
  ToluTimeTracker& t = Make({.Steps = {60}});
  Wait(100.0);
  t.Resume();  // no pause yet: nothing to add
  EXPECT_EQ(t.CurDuration(), 0.0F);

  t.Pause();
  Wait(3.0);
  t.Resume();
  Wait(4.0);
  t.Resume();  // the same pause again: not counted twice
  // Had the old pause still counted, the second Resume would have added the 7 s since it began.
  EXPECT_EQ(t.CurDuration(), 3.0F);
}

TEST_F(TimeTrackerTest, ResumeChecksTheStepAtOnce) {
  ToluTimeTracker& t = Make({.Steps = {10, 10}});
  t.Pause();
  Wait(12.3);
  t.Resume();
  // 12.3 s away counts as 12. Unlike a Tick that changes step, Resume publishes progress once,
  // after the step change.
  EXPECT_EQ(log, (std::vector<std::string>{"step1", "p12/60"}));

  t.Pause();
  Wait(3600.0);  // away for an hour: clamped to the end
  t.Resume();
  EXPECT_EQ(Count("done"), 1);
  EXPECT_FLOAT_EQ(t.CurDuration(), 20.0F);
  EXPECT_EQ(t.RemainingTime(), 0);

  log.clear();
  t.Pause();
  Wait(5.0);
  t.Resume();  // done: ignored, like Tick
  t.Tick(1.0F);
  EXPECT_TRUE(log.empty());
}

TEST_F(TimeTrackerTest, WithoutStepsEndsOnTheFirstTick) {
  ToluTimeTracker& t = Make({});
  EXPECT_EQ(t.Percentage(), 1.0F);  // no NaN
  // Even a tick of zero length ends it, since the total is 0 and already reached.
  t.Tick(0.0F);
  EXPECT_EQ(Count("done"), 1);
  EXPECT_EQ(t.RemainingTime(), 0);
}

TEST_F(TimeTrackerTest, AStepIndexPastTheLastStepStillEnds) {
  ToluTimeTracker& t = Make({.LastStepIdx = 1, .Steps = {10}});
  EXPECT_EQ(t.GetOptions().LastStep(), 0);  // names no step
  for (int i = 0; i < 10; ++i) t.Tick(1.0F);
  EXPECT_EQ(Count("done"), 1);
}

TEST_F(TimeTrackerTest, RemainingTimeStr) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Parts that are zero are left out, and the minutes part brings its own trailing space. 3675 is
  // 3600 + 75 and reads like 75, as hours get no text.
  for (const Case& c : {Case{75, "1m 15s"}, Case{60, "1m "}, Case{5, "5s"}, Case{3675, "1m 15s"}, Case{3600, ""}}) {
    EXPECT_EQ(Make({.Steps = {c.seconds}}).RemainingTimeStr(), c.text) << c.seconds;
  }
  ToluTimeTracker& t = Make({.Steps = {2}});
  t.Tick(2.0F);
  EXPECT_EQ(t.RemainingTimeStr(), "");
}

TEST_F(TimeTrackerTest, OptionsDerivedValues) {
  const Options o{.LastStepIdx = 1, .Steps = {30, 45, 15}};
  EXPECT_EQ(o.TotalDuration(), 90);
  EXPECT_EQ(o.MaxSteps(), 3);
  // The length of the step that LastStepIdx names, here index 1, and not that of the final step.
  EXPECT_EQ(o.LastStep(), 45);
  EXPECT_EQ(Options{}.TotalDuration(), 0);
}

TEST_F(TimeTrackerTest, AHandlerMayDestroyTheTracker) {
  Make({.Steps = {1, 1}});
  tracker->OnChangeStep.AddForever([this](int) { tracker.reset(); });
  tracker->Tick(1.5F);
  EXPECT_FALSE(tracker.has_value());
  EXPECT_EQ(Count("step1"), 1);
}

}  // namespace
}  // namespace tolu
