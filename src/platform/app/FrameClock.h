#pragma once
// The real-time frame clock: the delta time of each frame from a steady clock, clamped so that a
// stalled window does not fast-forward a round, and the pacing to 60 frames per second by sleeping
// until the next frame is due. The time source and the sleep are replaceable, so tests run it on a
// fake clock.

#include <chrono>
#include <functional>

namespace platform {

class FrameClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using NowSource = std::function<TimePoint()>;
  using SleepUntil = std::function<void(TimePoint)>;

  static constexpr int kFramesPerSecond = 60;
  static constexpr float kMaxDt = 0.1F;  // seconds
  static constexpr std::chrono::steady_clock::duration kFramePeriod =
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(1.0 / kFramesPerSecond));

  // The steady clock and std::this_thread::sleep_until.
  FrameClock();
  // Any time source and sleep (tests); an empty function falls back to the real one.
  FrameClock(NowSource now, SleepUntil sleepUntil);

  // Starts timing now; the first Tick after it counts as one nominal frame (1/60 s).
  void Start();
  // Seconds since the previous Tick (or the nominal frame after Start), clamped to [0, kMaxDt].
  float Tick();
  // Sleeps until the next frame is due, one period after the previous due time. When the loop has
  // fallen more than a frame behind it does not sleep and does not try to catch up: the schedule
  // restarts from now.
  void WaitForNextFrame();

  TimePoint Now() const { return _now(); }

 private:
  NowSource _now;
  SleepUntil _sleepUntil;
  TimePoint _lastTick{};
  TimePoint _due{};
};

}  // namespace platform
