#pragma once
// The one tween primitive: moves a value from a start to an end value over a duration, after an
// optional delay, through an easing, optionally repeating. Nothing schedules it: the owner keeps it in
// a field and calls Run(dt) from its own per-frame update with the frame's seconds, and drops it from
// its OnDone listener.
//
// Frame rules. A run's clock counts as running while elapsed <= duration, so with dt 0.25 over 1 s the
// values are 0.25, 0.5, 0.75, 1, and the fifth call reports exactly the end value again and fires
// OnDone. The frame a delay ends fires OnStart, reports nothing and drops the rest of its dt. With
// repeats, the time past the end of a run is dropped and the wrap frame reports the start value.
//
// Listeners may destroy, replace or move the interpolation that is calling them; the running call then
// stops touching it. Stepping allocates nothing: the clocks live inside the object.

#include <climits>
#include <optional>
#include <utility>

#include "core/NObservable.h"
#include "core/Timer.h"
#include "platform/base/Event.h"
#include "tween/CEasings.h"
#include "tween/CallGuard.h"
#include "tween/Timing.h"

namespace nuvo {

template <class T>
class InterpolationBase {
 public:
  // Receives every new value.
  platform::Event<T> OnLerp;
  // Eased progress x 100, truncated toward zero.
  NObservable<int> Percent{0};
  // Eased progress (the easing's output, not clamped); notified on every step.
  NObservable<float> Time{0.0F};
  // Fires once, after OnLerp has received the end value.
  platform::Event<> OnDone;
  // Fires when motion starts: at Start without a delay (so inside an auto-playing constructor, before
  // anyone listens), or on the frame a delay ends; again at every loop of a forever-repeating one.
  platform::Event<> OnStart;

  // Stores the timing and the ends; starts at once when autoPlay.
  InterpolationBase(const Timing& timing, T from, T to, bool autoPlay)
      : _from(std::move(from)), _to(std::move(to)), _timing(timing) {
    if (autoPlay) Start();
  }
  virtual ~InterpolationBase() { CallGuard::Kill(_alive); }

  // Moving hands the listeners and clocks over; a call running on either object stops there.
  InterpolationBase(InterpolationBase&& o) noexcept
      : OnLerp(std::move(o.OnLerp)), Percent(std::move(o.Percent)), Time(std::move(o.Time)),
        OnDone(std::move(o.OnDone)), OnStart(std::move(o.OnStart)), _from(std::move(o._from)),
        _to(std::move(o._to)), _timer(std::exchange(o._timer, std::nullopt)), _timing(o._timing),
        _delay(std::exchange(o._delay, std::nullopt)), _counter(o._counter) {
    CallGuard::Kill(o._alive);
  }
  InterpolationBase& operator=(InterpolationBase&& o) noexcept {
    if (this != &o) {
      CallGuard::Kill(_alive);
      CallGuard::Kill(o._alive);
      OnLerp = std::move(o.OnLerp);
      Percent = std::move(o.Percent);
      Time = std::move(o.Time);
      OnDone = std::move(o.OnDone);
      OnStart = std::move(o.OnStart);
      _from = std::move(o._from);
      _to = std::move(o._to);
      _timer = std::exchange(o._timer, std::nullopt);
      _timing = o._timing;
      _delay = std::exchange(o._delay, std::nullopt);
      _counter = o._counter;
    }
    return *this;
  }
  InterpolationBase(const InterpolationBase&) = delete;
  InterpolationBase& operator=(const InterpolationBase&) = delete;

  // (Re)starts from the beginning: a fresh run clock, and the delay again if there is one; without a
  // delay OnStart fires now. Progress keeps its last value until the next step.
  void Start() {
    _counter = 0;
    _timer.emplace(_timing.dur);
    if (_timing.dly > 0.0F) {
      _delay.emplace(_timing.dly);
    } else {
      _delay.reset();
      OnStart.Invoke();
    }
  }

  // Steps by dt seconds and delivers the new value to OnLerp; on completion OnDone follows. True while
  // moving; false while delaying, on the frame the delay ends, on the completion frame and after.
  bool Run(float dt) {
    CallGuard guard(_alive);
    if (!Update(dt) || !guard.Alive()) return false;
    OnLerp.Invoke(Lerp());
    if (!guard.Alive()) return false;
    if (_timer) return true;
    OnDone.Invoke();
    return false;
  }

  // Steps the clocks and progress by dt seconds without delivering a value; true when a new value is
  // available (including the completion frame).
  bool Update(float dt) {
    if (_delay) {
      if (_delay->UpdateTimer(dt)) return false;
      _delay.reset();
      OnStart.Invoke();
      return false;  // the main clock waits for the next frame; the rest of dt is dropped
    }
    if (!_timer) return false;
    CallGuard guard(_alive);
    if (!_timer->UpdateTimer(dt)) {
      if (_timing.repeat == 0) return Finalize();
      if (_timing.repeat < 0) {
        Start();
        if (!guard.Alive()) return false;
      } else {
        ++_counter;
        if (_counter > _timing.repeat) return Finalize();
        _timer->Reset();
      }
    }
    const float eased = CEasings::GetEasing(_timer->GetPercentage(), _timing.easing);
    Time.Next(eased);
    if (!guard.Alive()) return false;
    Percent.Next(TruncateToInt(eased * 100.0F));
    return true;
  }

  // Jumps to the end without delivering a value: no run clock, Time 1, Percent 100. Returns true.
  bool Finalize() {
    _timer.reset();
    CallGuard guard(_alive);
    Time.Next(1.0F);
    if (!guard.Alive()) return true;
    Percent.Next(100);
    return true;
  }

  // The value at the current progress: from + (to - from) x Time, with Time clamped to [0, 1] (so
  // overshooting easings reshape the curve but never leave the range).
  virtual T Lerp() const = 0;

 protected:
  // Time clamped to [0, 1]; a NaN reads as 0.
  float ClampedTime() const {
    const float t = Time.Value;
    return t > 0.0F ? (t < 1.0F ? t : 1.0F) : 0.0F;
  }
  // Truncation toward zero that saturates at the int range and reads NaN as 0, where a plain cast
  // would be undefined.
  static int TruncateToInt(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483648.0F) return INT_MAX;
    if (v <= -2147483648.0F) return INT_MIN;
    return static_cast<int>(v);
  }

  T _from;
  T _to;

 private:
  std::optional<Timer> _timer;  // the clock of the current run; none when idle or finished
  Timing _timing;
  std::optional<Timer> _delay;  // present only while a delay is pending
  int _counter = 0;             // runs completed since the last Start, for repeat > 0
  bool* _alive = nullptr;       // see CallGuard
};

}  // namespace nuvo
