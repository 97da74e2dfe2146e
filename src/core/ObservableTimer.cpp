/*
 * Holds an optional Timer whose presence means armed; UpdateTimer empties it before raising the
 * final callbacks.
 */
#include "core/ObservableTimer.h"

namespace nuvo {

ObservableTimer::ObservableTimer(float duration) : _duration(duration) { Reset(); }

void ObservableTimer::Reset() {
  _timer.emplace(_duration);
  OnReset.Invoke();
}

void ObservableTimer::Reset(float duration) {
  _duration = duration;
  Reset();
}

bool ObservableTimer::UpdateTimer(float dt) {
  if (!_timer) return false;
  if (_timer->UpdateTimer(dt)) {
    Progress.Invoke(_timer->GetPercentage());
    return true;
  }
  _timer.reset();
  // Taken before Progress(1), whose handler may destroy this timer; OnDone must then stay
  // untouched.
  const auto life = _life.Watch();
  Progress.Invoke(1.0F);
  if (life.expired()) return false;
  OnDone.Invoke();
  return false;
}

}  // namespace nuvo
