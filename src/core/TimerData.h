#pragma once
// The state of one timer, in seconds.

namespace nuvo {

struct TimerData {
  // Length in seconds.
  float Max = 0.0F;
  // Elapsed seconds.
  float Cur = 0.0F;
  // Factor applied to every tick.
  float Multiplier = 1.0F;

  explicit TimerData(float max) : Max(max) {}
  TimerData(float max, float multiplier) : Max(max), Multiplier(multiplier) {}
};

}  // namespace nuvo
