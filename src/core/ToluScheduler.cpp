#include "core/ToluScheduler.h"

namespace tolu {

ToluScheduler::ToluScheduler(float durationBetween) : _durationBetween(durationBetween), _timer(durationBetween) {
  _timer.OnDone.AddForever([this] {
    Reset();
    OnReset.Invoke();
  });
}

}  // namespace tolu
