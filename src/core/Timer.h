#pragma once
// A stepped timer: its owner advances it with the frame's delta time and acts on the result. It
// reports running while elapsed <= length and finished only once elapsed exceeds the length; it
// never stops or resets itself.

#include "core/TimerData.h"

namespace nuvo {

class Timer {
 public:
  explicit Timer(const TimerData& data) : _data(data) {}
  // A length in seconds (an int length converts); Cur 0, Multiplier 1.
  explicit Timer(float max) : _data(max) {}

  // Cur += Multiplier × dT (seconds); true while Cur <= Max, false once Cur exceeds Max.
  bool UpdateTimer(float dT);
  // Elapsed time back to 0.
  void Reset() { _data.Cur = 0.0F; }
  // Gives t seconds back: Cur ← (Cur − t) clamped to [0, Max].
  void AddTime(float t);

  // Elapsed seconds.
  float GetCurrentTime() const { return _data.Cur; }
  // Seconds left: Max − Cur (negative once overrun).
  float GetDeltaTime() const { return _data.Max - _data.Cur; }
  // Cur / Max, not clamped. A length of 0 or less reads 0 until any time passed it, then 1.
  float GetPercentage() const;

  const TimerData& Data() const { return _data; }
  TimerData& Data() { return _data; }

 private:
  TimerData _data;
};

}  // namespace nuvo
