/*
 * Measures the time between frames and paces them against a due time. Start sets both times the
 * other methods count from, so it comes first.
 */
#include "platform/app/FrameClock.h"

#include <algorithm>
#include <thread>

namespace platform {
namespace {
FrameClock::TimePoint SteadyNow() { return std::chrono::steady_clock::now(); }
void SleepSteady(FrameClock::TimePoint until) { std::this_thread::sleep_until(until); }
}  // namespace

FrameClock::FrameClock() : FrameClock(nullptr, nullptr) {}

FrameClock::FrameClock(NowSource now, SleepUntil sleepUntil)
    : _now(now ? std::move(now) : NowSource(SteadyNow)),
      _sleepUntil(sleepUntil ? std::move(sleepUntil) : SleepUntil(SleepSteady)) {}

void FrameClock::Start() {
  const TimePoint now = _now();
  // One period back, so the first Tick reads a normal frame and not nearly 0.
  _lastTick = now - kFramePeriod;
  _due = now;
}

float FrameClock::Tick() {
  const TimePoint now = _now();
  const float dt = std::chrono::duration<float>(now - _lastTick).count();
  _lastTick = now;
  return std::clamp(dt, 0.0F, kMaxDt);
}

void FrameClock::WaitForNextFrame() {
  // Counted from the last due time, so a frame 5 ms late makes the next wait 5 ms shorter.
  _due += kFramePeriod;
  const TimePoint now = _now();
  if (now >= _due + kFramePeriod) {
    _due = now;  // too far behind: running frames back to back would only make it worse
    return;
  }
  if (now < _due) _sleepUntil(_due);
}

}  // namespace platform
