#include "core/PeriodicTimer.h"

#include <utility>

namespace nuvo {

PeriodicTimer::PeriodicTimer(float duration, int repeat, Callback callback)
    : _callback(std::move(callback)), _timer(duration), _repeat(repeat) {
  _timer.OnDone.AddForever([this] { OnPeriodDone(); });
}

PeriodicTimer::PeriodicTimer(float duration, Callback callback) : PeriodicTimer(duration, -1, std::move(callback)) {}

void PeriodicTimer::OnPeriodDone() {
  if (_repeat < 0 || _counter < _repeat) {
    const auto life = _life.Watch();
    // A local copy: the callback may replace this timer, and with it the stored callback.
    const Callback callback = _callback;
    if (callback) callback();
    if (life.expired()) return;
    _timer.Reset();
  }
  _counter += 1;
}

}  // namespace nuvo
