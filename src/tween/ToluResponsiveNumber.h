#pragma once
// A number that counts to its new value instead of jumping: each change runs a linear integer count
// from the value shown to the target over the stored duration (after the stored delay), publishing
// every step in CurrentValue. The owner calls Update(dt) every frame. A new change during a count
// starts from the value reached so far and replaces the running count.

#include <optional>

#include "core/NObservable.h"
#include "tween/InterpolationInt.h"
#include "tween/Timing.h"

namespace tolu {

class ToluResponsiveNumber {
 public:
  // The value shown; notified on every step of a count, equal or not.
  nuvo::NObservable<int> CurrentValue;

  // Shows initValue; counts last duration seconds after delay seconds.
  ToluResponsiveNumber(int initValue, float duration, float delay = 0.0F);
  ToluResponsiveNumber(const ToluResponsiveNumber&) = delete;
  ToluResponsiveNumber& operator=(const ToluResponsiveNumber&) = delete;
  ToluResponsiveNumber(ToluResponsiveNumber&&) = delete;
  ToluResponsiveNumber& operator=(ToluResponsiveNumber&&) = delete;

  // Counts to newValue.
  void Set(int newValue);
  // Counts from the current value to current + delta (saturating at the int range).
  void Add(int delta);
  // Stops any count and publishes value at once.
  void ForceSet(int value);
  // Advances the running count by dt seconds.
  void Update(float dt);

  bool IsCounting() const { return _lerper.has_value(); }

 private:
  void CountTo(long long target);

  nuvo::Timing _timing;
  std::optional<nuvo::InterpolationInt> _lerper;
};

}  // namespace tolu
