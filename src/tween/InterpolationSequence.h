#pragma once
// Plays a list of interpolations one after another as one animation (pulses, shakes). The owner steps
// it with Update(dt) every frame. When a step starts, the sequence takes over that step's OnLerp (every
// value goes to the sequence's OnLerp) and OnDone (which starts the next step); listeners put on a
// step's OnLerp or OnDone are discarded then. The next step starts on the frame the previous one
// finishes (after its end value was reported) and makes its first move on the following frame.
//
// A listener may destroy, replace or move the sequence that is calling it. Stepping allocates
// nothing: the space for the listeners it installs on each step is taken at construction.

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Event.h"
#include "tween/CallGuard.h"
#include "tween/InterpolationBase.h"

namespace nuvo {

template <class TInterpolation, class TType>
class InterpolationSequence {
  static_assert(std::is_base_of_v<InterpolationBase<TType>, TInterpolation>,
                "the steps must be interpolations of the sequence's value type");

 public:
  // Receives every value of whichever step is running.
  platform::Event<TType> OnLerp;
  // Fires when the last step has finished (inside the constructor for an empty, auto-started list).
  platform::Event<> OnDone;

  // Takes the steps in play order (built by the caller, then owned here); starts the first at once
  // unless autoStart is false.
  explicit InterpolationSequence(std::vector<TInterpolation> steps, bool autoStart = true)
      : _steps(std::move(steps)) {
    for (TInterpolation& step : _steps) Reserve(step);
    if (autoStart) Start();
  }
  ~InterpolationSequence() { CallGuard::Kill(_alive); }

  // Moving hands the steps over and points their listeners at the new sequence; a call running on
  // either object stops there.
  InterpolationSequence(InterpolationSequence&& o) noexcept
      : OnLerp(std::move(o.OnLerp)), OnDone(std::move(o.OnDone)), _steps(std::move(o._steps)),
        _curStepIdx(std::exchange(o._curStepIdx, -1)), _isDone(o._isDone) {
    CallGuard::Kill(o._alive);
    Rebind();
  }
  InterpolationSequence& operator=(InterpolationSequence&& o) noexcept {
    if (this != &o) {
      CallGuard::Kill(_alive);
      CallGuard::Kill(o._alive);
      OnLerp = std::move(o.OnLerp);
      OnDone = std::move(o.OnDone);
      _steps = std::move(o._steps);
      _curStepIdx = std::exchange(o._curStepIdx, -1);
      _isDone = o._isDone;
      Rebind();
    }
    return *this;
  }
  InterpolationSequence(const InterpolationSequence&) = delete;
  InterpolationSequence& operator=(const InterpolationSequence&) = delete;

  // Plays from the first step again (each step restarts its own clock).
  void Start() {
    _curStepIdx = -1;
    _isDone = false;
    SetNext();
  }

  // Starts the next step, or, past the last one, marks the sequence done and fires OnDone.
  void SetNext() {
    ++_curStepIdx;
    if (_curStepIdx >= static_cast<int>(_steps.size())) {
      _isDone = true;
      OnDone.Invoke();
      return;
    }
    CallGuard guard(_alive);
    TInterpolation& step = _steps[static_cast<std::size_t>(_curStepIdx)];
    step.Start();  // the step's own OnStart listeners still fire
    if (!guard.Alive()) return;
    Bind(step);
  }

  // Steps the running step by dt seconds. True if the sequence was not done when the call began, so
  // also on the frame its last step finishes; false afterwards.
  bool Update(float dt) {
    if (_isDone) return false;
    if (_curStepIdx >= 0 && _curStepIdx < static_cast<int>(_steps.size())) {
      _steps[static_cast<std::size_t>(_curStepIdx)].Run(dt);  // may destroy this: touch nothing after
    }
    return true;
  }

 private:
  // Makes the step's callback lists hold one listener each without growing later.
  static void Reserve(TInterpolation& step) {
    platform::Connection lerp = step.OnLerp.Add([](TType) {});
    platform::Connection done = step.OnDone.Add([] {});
    lerp.Disconnect();
    done.Disconnect();
  }
  void Bind(TInterpolation& step) {
    step.OnLerp.Clear();
    step.OnLerp.AddForever([this](TType value) { OnLerp.Invoke(value); });
    step.OnDone.Clear();
    step.OnDone.AddForever([this] { SetNext(); });
  }
  // After a move the started steps' listeners still name the old sequence.
  void Rebind() {
    const int count = static_cast<int>(_steps.size());
    const int started = _curStepIdx < count ? _curStepIdx : count - 1;
    for (int i = 0; i <= started; ++i) Bind(_steps[static_cast<std::size_t>(i)]);
  }

  std::vector<TInterpolation> _steps;  // in play order
  int _curStepIdx = -1;                // the running step; -1 before the first
  bool _isDone = false;                // true once every step has finished
  bool* _alive = nullptr;              // see CallGuard
};

}  // namespace nuvo
