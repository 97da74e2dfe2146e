#include "tween/ToluResponsiveNumber.h"

#include <algorithm>
#include <climits>

namespace tolu {

ToluResponsiveNumber::ToluResponsiveNumber(int initValue, float duration, float delay)
    : CurrentValue(initValue), _timing(duration, delay, nuvo::Easing::Linear) {}

void ToluResponsiveNumber::Set(int newValue) { CountTo(newValue); }

void ToluResponsiveNumber::Add(int delta) { CountTo(static_cast<long long>(CurrentValue.Value) + delta); }

void ToluResponsiveNumber::ForceSet(int value) {
  _lerper.reset();
  CurrentValue.Next(value);
}

void ToluResponsiveNumber::CountTo(long long target) {
  // Set(v) is Add(v - current); both go through the sum in 64 bits so that neither overflows.
  const int to = static_cast<int>(std::clamp<long long>(target, INT_MIN, INT_MAX));
  _lerper.emplace(_timing, CurrentValue.Value, to, true);  // a running count ends silently
  _lerper->OnLerp.AddForever([this](int v) { CurrentValue.Next(v); });
  _lerper->OnDone.AddForever([this] { _lerper.reset(); });
}

void ToluResponsiveNumber::Update(float dt) {
  if (_lerper) _lerper->Run(dt);
}

}  // namespace tolu
