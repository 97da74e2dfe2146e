#pragma once
// A one-shot countdown with callbacks, stepped by its owner. Each tick reports Progress (elapsed ÷
// length); the first tick whose elapsed time exceeds the length disarms the timer, reports
// Progress(1) and raises OnDone. Time past the length is dropped: re-arming starts again from 0.
// Because the timer is disarmed before OnDone runs, an OnDone handler may Reset it to run again, and
// a handler may also destroy or replace the timer (the pattern "clear the field when done").

#include <optional>

#include "core/LifeToken.h"
#include "core/Timer.h"
#include "platform/base/Event.h"

namespace nuvo {

class ObservableTimer {
 public:
  // Progress 0…1 after each tick.
  platform::Event<float> Progress;
  // Raised once when the time is up.
  platform::Event<> OnDone;
  // Raised whenever the timer is (re)armed.
  platform::Event<> OnReset;

  // Arms a timer of duration seconds.
  explicit ObservableTimer(float duration);

  // Re-arms with the stored length: a fresh timer at 0, then OnReset.
  void Reset();
  // Stores a new length in seconds and re-arms.
  void Reset(float duration);

  // Advances by dt seconds. True while running; false on the tick the time is up (after Progress(1)
  // and OnDone) and on every tick while disarmed, which raise nothing.
  bool UpdateTimer(float dt);

  bool IsArmed() const { return _timer.has_value(); }
  float Duration() const { return _duration; }
  // The armed timer (elapsed time, multiplier), or nullptr once done.
  Timer* GetTimer() { return _timer ? &*_timer : nullptr; }

 private:
  std::optional<Timer> _timer;
  float _duration = 0.0F;
  LifeToken _life;
};

}  // namespace nuvo
