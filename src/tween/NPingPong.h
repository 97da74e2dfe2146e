#pragma once
// A value swinging linearly between two ends, leg after leg: always forward from From first, then
// back, for Count legs (-1: for ever). The owner calls Update(dt) every frame; the first leg starts
// counting on the first Update (after Delay, if any).
//
// Frame rules. A leg counts as running while elapsed <= Duration, so with dt 0.25 over 1 s the values
// are 0.25, 0.5, 0.75, 1. The next step ends the leg: the leg's end value is reported twice (the
// timer's final report, then the turn or the finish), and the time past the end is dropped. At a turn
// the order is Current(end), Current(end), then OnSwitch; at the finish Current(end) twice, then
// OnDone.
//
// A listener may destroy or replace the ping-pong that is calling it. Not copyable or movable (its
// timer calls back into it); keep it in a std::optional or a std::unique_ptr.

#include <optional>

#include "core/ObservableTimer.h"
#include "platform/base/Event.h"
#include "tween/CallGuard.h"
#include "tween/PingPongOptions.h"

namespace nuvo {

class NPingPong {
 public:
  // Receives every value.
  platform::Event<float> Current;
  // Fires once, after Count legs, when the last leg's end value was reported.
  platform::Event<> OnDone;
  // Fires after each change of direction, once the next leg is under way.
  platform::Event<> OnSwitch;

  // from -> to -> from ..., duration seconds per leg, count legs; starts at once.
  NPingPong(float from, float to, float duration, int count);
  // The same after a delay of delay seconds before the first leg.
  NPingPong(float from, float to, float duration, float delay, int count);
  explicit NPingPong(const PingPongOptions& options);
  ~NPingPong();
  NPingPong(const NPingPong&) = delete;
  NPingPong& operator=(const NPingPong&) = delete;
  NPingPong(NPingPong&&) = delete;
  NPingPong& operator=(NPingPong&&) = delete;

  // Advances the running delay or leg by dt seconds; does nothing once done.
  void Update(float dt);

  // True until the last leg has ended (never for Count -1).
  bool IsRunning() const { return _timer.has_value(); }
  const PingPongOptions& Options() const { return _options; }

 private:
  void PlayLeg();
  void OnProgress(float p);
  void OnTimerDone();

  PingPongOptions _options;
  int _legs = 0;                          // legs ended so far (not counted when Count is -1)
  bool _isBackwards = false;              // the running leg goes To -> From
  bool _delaying = false;                 // the timer measures the start delay, not a leg
  std::optional<ObservableTimer> _timer;  // the delay or the running leg; none once done
  bool* _alive = nullptr;                 // see CallGuard
};

}  // namespace nuvo
