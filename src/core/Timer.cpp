/*
 * Advances and reads the elapsed time kept in TimerData.
 */
#include "core/Timer.h"

#include <algorithm>

namespace nuvo {

bool Timer::UpdateTimer(float dT) {
  _data.Cur += _data.Multiplier * dT;
  return _data.Cur <= _data.Max;
}

// A negative Max would put the upper bound below 0, which std::clamp does not allow.
void Timer::AddTime(float t) { _data.Cur = std::clamp(_data.Cur - t, 0.0F, std::max(_data.Max, 0.0F)); }

float Timer::GetPercentage() const {
  if (_data.Max <= 0.0F) return _data.Cur > _data.Max ? 1.0F : 0.0F;
  return _data.Cur / _data.Max;
}

}  // namespace nuvo
