#pragma once
// Calls a callback once per period of duration seconds, the first after one full period, repeat times
// (−1 = for ever). Time past each period is dropped. After the last call the timer runs one more,
// silent period and then stays disarmed. The callback may destroy or replace this timer.
// Not copyable or movable: its inner timer calls back into it; hold it in a std::optional or a
// std::unique_ptr.

#include <functional>

#include "core/LifeToken.h"
#include "core/ObservableTimer.h"

namespace nuvo {

class PeriodicTimer {
 public:
  using Callback = std::function<void()>;

  PeriodicTimer(float duration, int repeat, Callback callback);
  // Repeats for ever.
  PeriodicTimer(float duration, Callback callback);
  PeriodicTimer(const PeriodicTimer&) = delete;
  PeriodicTimer& operator=(const PeriodicTimer&) = delete;

  // Advances the inner timer by dt seconds; false once it is disarmed and on the tick a period ends.
  bool Update(float dt) { return _timer.UpdateTimer(dt); }

  // Periods completed so far, silent ones included.
  int Counter() const { return _counter; }
  bool IsArmed() const { return _timer.IsArmed(); }
  ObservableTimer& GetTimer() { return _timer; }

 private:
  void OnPeriodDone();

  Callback _callback;
  ObservableTimer _timer;
  int _repeat = -1;
  int _counter = 0;
  LifeToken _life;
};

}  // namespace nuvo
