#pragma once
// A self-restarting interval: OnReset fires every durationBetween seconds for as long as its owner
// ticks it. Time past each interval is dropped. Not copyable or movable (its timer calls back into
// it).

#include "core/ObservableTimer.h"
#include "platform/base/Event.h"

namespace tolu {

class ToluScheduler {
 public:
  // Raised each time an interval has passed, after the next interval was armed.
  platform::Event<> OnReset;

  explicit ToluScheduler(float durationBetween);
  ToluScheduler(const ToluScheduler&) = delete;
  ToluScheduler& operator=(const ToluScheduler&) = delete;

  // Advances by dt seconds; false on the tick an interval ends.
  bool Tick(float dt) { return _timer.UpdateTimer(dt); }
  // Starts the current interval again from 0 (raises no OnReset).
  void Reset() { _timer.Reset(_durationBetween); }

 private:
  float _durationBetween = 0.0F;
  nuvo::ObservableTimer _timer;
};

}  // namespace tolu
