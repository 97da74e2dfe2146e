#pragma once
// How one interpolation plays: the length of a run, the wait before the first run, the curve, and how
// often to play. Plain value; interpolations keep their own copy, so one Timing may serve many steps.

#include <cstdint>

#include "tween/Easing.h"

namespace nuvo {

struct Timing {
  float dur = 0.0F;                // length of one run in seconds
  float dly = 0.0F;                // seconds before the first run starts
  Easing easing = Easing::Linear;  // curve applied to the progress of each run
  std::int32_t repeat = 0;         // 0 plays once, n > 0 plays n + 1 times, negative loops for ever

  Timing(float duration, float delay, Easing ease, std::int32_t repeatCount)
      : dur(duration), dly(delay), easing(ease), repeat(repeatCount) {}
  Timing(float duration, Easing ease) : dur(duration), easing(ease) {}
  Timing(float duration, float delay, Easing ease) : dur(duration), dly(delay), easing(ease) {}
  explicit Timing(float duration) : dur(duration) {}
  Timing(float duration, float delay) : dur(duration), dly(delay) {}
  // Careful: an int second argument is the repeat count, a float one the delay.
  Timing(float duration, std::int32_t repeatCount) : dur(duration), repeat(repeatCount) {}
  Timing(const Timing&) = default;
  Timing& operator=(const Timing&) = default;
};

}  // namespace nuvo
