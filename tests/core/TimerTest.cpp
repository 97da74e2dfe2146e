#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ObservableTimer.h"
#include "core/PeriodicTimer.h"
#include "core/Timer.h"
#include "core/ToluScheduler.h"

namespace nuvo {
namespace {

// --- Timer ---

TEST(Timer, ReportsFinishedOnlyOnceElapsedExceedsTheLength) {
  Timer t(1.0F);
  EXPECT_TRUE(t.UpdateTimer(0.5F));
  EXPECT_TRUE(t.UpdateTimer(0.5F));  // elapsed == length: still running
  EXPECT_FLOAT_EQ(t.GetPercentage(), 1.0F);
  EXPECT_FALSE(t.UpdateTimer(0.25F));
  EXPECT_FALSE(t.UpdateTimer(0.25F));  // it never stops by itself: Cur keeps growing
  EXPECT_FLOAT_EQ(t.GetCurrentTime(), 1.5F);
  EXPECT_FLOAT_EQ(t.GetPercentage(), 1.5F);  // unclamped
  EXPECT_FLOAT_EQ(t.GetDeltaTime(), -0.5F);
  t.Reset();
  EXPECT_EQ(t.GetCurrentTime(), 0.0F);
  EXPECT_TRUE(t.UpdateTimer(0.1F));
}

TEST(Timer, MultiplierScalesEveryTick) {
  Timer t(TimerData(1.0F, 0.5F));
  EXPECT_TRUE(t.UpdateTimer(2.0F));  // 1.0 elapsed
  EXPECT_FALSE(t.UpdateTimer(0.1F));
  EXPECT_FLOAT_EQ(t.GetCurrentTime(), 1.05F);

  TimerData data(4.0F, 2.0F);
  data.Cur = 1.0F;
  Timer copy(data);  // a copy of the data: elapsed time and multiplier come along
  copy.UpdateTimer(1.0F);
  EXPECT_FLOAT_EQ(copy.GetCurrentTime(), 3.0F);
  EXPECT_EQ(data.Cur, 1.0F);
}

TEST(Timer, AddTimeGivesTimeBackWithinTheLength) {
  struct Case {
    float cur;
    float t;
    float expected;
  };
  for (const Case& c : {Case{2.0F, 3.0F, 0.0F}, Case{2.0F, 0.5F, 1.5F}, Case{2.0F, -5.0F, 4.0F}, Case{6.0F, 0.0F, 4.0F}}) {
    TimerData data(4.0F);
    data.Cur = c.cur;
    Timer t(data);
    t.AddTime(c.t);
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), c.expected) << "cur " << c.cur << " add " << c.t;
  }
}

TEST(Timer, ZeroLengthHasNoNaNPercentage) {
  Timer t(0.0F);
  EXPECT_EQ(t.GetPercentage(), 0.0F);
  EXPECT_TRUE(t.UpdateTimer(0.0F));
  EXPECT_EQ(t.GetPercentage(), 0.0F);
  EXPECT_FALSE(t.UpdateTimer(0.01F));
  EXPECT_EQ(t.GetPercentage(), 1.0F);
}

// --- ObservableTimer ---

// Records the callbacks of an ObservableTimer in the order they fire; progress in whole percent.
struct Journal {
  std::vector<std::string> lines;
  void Watch(ObservableTimer& t) {
    t.Progress.AddForever([this](float p) { lines.push_back("p" + std::to_string(static_cast<int>(std::lround(p * 100.0F)))); });
    t.OnDone.AddForever([this] { lines.push_back("done"); });
    t.OnReset.AddForever([this] { lines.push_back("reset"); });
  }
};

TEST(ObservableTimer, ProgressThenDoneOnTheTickThatPassesTheLength) {
  ObservableTimer t(2.0F);
  Journal j;
  j.Watch(t);
  EXPECT_TRUE(t.UpdateTimer(1.0F));
  EXPECT_TRUE(t.UpdateTimer(1.0F));
  EXPECT_FALSE(t.UpdateTimer(0.1F));
  EXPECT_FALSE(t.IsArmed());
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p50", "p100", "p100", "done"}));
  EXPECT_FALSE(t.UpdateTimer(1.0F));  // disarmed: nothing more
  EXPECT_EQ(j.lines.size(), 4U);
}

TEST(ObservableTimer, OnDoneMayRearmAndTheRemainderIsDropped) {
  ObservableTimer t(1.0F);
  Journal j;
  j.Watch(t);
  t.OnDone.AddForever([&t] { t.Reset(); });
  t.UpdateTimer(0.7F);
  EXPECT_FALSE(t.UpdateTimer(0.7F));  // done at 1.4; the 0.4 past the length is not carried over
  EXPECT_TRUE(t.IsArmed());
  EXPECT_TRUE(t.UpdateTimer(0.7F));
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p70", "p100", "done", "reset", "p70"}));
}

TEST(ObservableTimer, ResetRearmsWithTheStoredOrANewLength) {
  ObservableTimer t(1.0F);
  Journal j;
  j.Watch(t);
  t.UpdateTimer(0.5F);
  t.Reset();
  EXPECT_TRUE(t.UpdateTimer(0.75F));
  t.Reset(4.0F);
  EXPECT_EQ(t.Duration(), 4.0F);
  EXPECT_TRUE(t.UpdateTimer(2.0F));
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p50", "reset", "p75", "reset", "p50"}));
}

TEST(ObservableTimer, TheOwnerMayClearItFromOnDone) {
  std::optional<ObservableTimer> delay(std::in_place, 0.5F);
  int done = 0;
  delay->OnDone.AddForever([&] {
    ++done;
    delay.reset();
  });
  for (int i = 0; i < 3 && delay; ++i) delay->UpdateTimer(0.3F);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(delay.has_value());
}

TEST(ObservableTimer, ReplacedFromItsLastProgressTheOldOnDoneIsNotRaisedOnTheNewTimer) {
  std::optional<ObservableTimer> t(std::in_place, 1.0F);
  int oldDone = 0;
  int newDone = 0;
  t->OnDone.AddForever([&] { ++oldDone; });
  t->Progress.AddForever([&](float p) {
    if (p < 1.0F) return;
    t.emplace(5.0F);
    t->OnDone.AddForever([&] { ++newDone; });
  });
  EXPECT_FALSE(t->UpdateTimer(1.5F));
  EXPECT_EQ(oldDone, 0);
  EXPECT_EQ(newDone, 0);
  EXPECT_TRUE(t->IsArmed());
  EXPECT_EQ(t->Duration(), 5.0F);
}

TEST(ObservableTimer, ZeroLengthFinishesOnTheFirstTickThatMovesIt) {
  ObservableTimer t(0.0F);
  Journal j;
  j.Watch(t);
  EXPECT_TRUE(t.UpdateTimer(0.0F));
  EXPECT_FALSE(t.UpdateTimer(0.016F));
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p0", "p100", "done"}));
}

// --- PeriodicTimer ---

struct PeriodicCase {
  int repeat;
  std::vector<int> callbackTicks;  // ticks of 0.6 s (numbered from 1) on which the callback runs
  int disarmedAfterTick;           // 0: still armed after 20 ticks
};

class PeriodicTimerRepeats : public ::testing::TestWithParam<PeriodicCase> {};

TEST_P(PeriodicTimerRepeats, CallsBackOncePerPeriodRepeatTimes) {
  const PeriodicCase c = GetParam();
  std::vector<int> ticks;
  int tick = 0;
  PeriodicTimer timer(1.0F, c.repeat, [&] { ticks.push_back(tick); });
  int disarmedAt = 0;
  for (tick = 1; tick <= 20; ++tick) {
    timer.Update(0.6F);
    if (!timer.IsArmed() && disarmedAt == 0) disarmedAt = tick;
  }
  EXPECT_EQ(ticks, c.callbackTicks);
  EXPECT_EQ(disarmedAt, c.disarmedAfterTick);
}

// With 0.6 s ticks a 1 s period ends on every second tick (1.2 s; the 0.2 s past it is dropped).
INSTANTIATE_TEST_SUITE_P(PeriodicTimerCases, PeriodicTimerRepeats,
                         ::testing::Values(PeriodicCase{2, {2, 4}, 6},  // one more silent period, then off
                                           PeriodicCase{0, {}, 2}, PeriodicCase{1, {2}, 4},
                                           PeriodicCase{-1, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, 0}),
                         [](const ::testing::TestParamInfo<PeriodicCase>& p) {
                           const int r = p.param.repeat;
                           return r < 0 ? std::string("Forever") : "Repeat" + std::to_string(r);
                         });

TEST(PeriodicTimer, TheCallbackMayReplaceTheTimer) {
  // A flip-book that shows a frame and starts the next frame's one-shot timer, replacing the old one.
  std::optional<PeriodicTimer> timer;
  int frames = 0;
  std::function<void()> showNext = [&] {
    ++frames;
    timer.emplace(0.5F, 1, [&] { showNext(); });
  };
  timer.emplace(0.5F, 1, [&] { showNext(); });
  for (int i = 0; i < 12; ++i) timer->Update(0.3F);  // a period ends every second tick
  EXPECT_EQ(frames, 6);
}

// --- ToluScheduler ---

TEST(ToluScheduler, RaisesOnResetEveryIntervalDroppingTheRemainder) {
  tolu::ToluScheduler scheduler(1.0F);
  std::vector<int> resets;
  int tick = 0;
  scheduler.OnReset.AddForever([&] { resets.push_back(tick); });
  for (tick = 1; tick <= 15; ++tick) scheduler.Tick(0.25F);
  // 1.0 s is not past the interval yet; 1.25 s is, and the next interval starts from 0.
  EXPECT_EQ(resets, (std::vector<int>{5, 10, 15}));

  scheduler.Tick(0.75F);
  scheduler.Reset();  // starts the interval again, silently
  scheduler.Tick(0.75F);
  EXPECT_EQ(resets.size(), 3U);
  scheduler.Tick(0.5F);
  EXPECT_EQ(resets.size(), 4U);
}

}  // namespace
}  // namespace nuvo
