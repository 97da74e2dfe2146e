#pragma once
// A duration and a delay before it, both in seconds and both random ranges.

#include "core/RangeData.h"

namespace nuvo {

struct TimeData {
  RangeData duration;
  RangeData delay;

  TimeData() = default;
  // A fixed duration with no delay.
  explicit TimeData(float duration_) : duration(duration_), delay(0.0F) {}
  // A fixed duration after a fixed delay.
  TimeData(float duration_, float delay_) : duration(duration_), delay(delay_) {}
  // A random duration with no delay.
  explicit TimeData(RangeData duration_) : duration(duration_), delay(0.0F) {}
  // A random duration after a random delay.
  TimeData(RangeData duration_, RangeData delay_) : duration(duration_), delay(delay_) {}
};

}  // namespace nuvo
