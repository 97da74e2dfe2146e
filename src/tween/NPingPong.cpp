#include "tween/NPingPong.h"

namespace nuvo {

NPingPong::NPingPong(float from, float to, float duration, int count)
    : NPingPong(PingPongOptions{from, to, duration, 0.0F, count}) {}

NPingPong::NPingPong(float from, float to, float duration, float delay, int count)
    : NPingPong(PingPongOptions{from, to, duration, delay, count}) {}

NPingPong::NPingPong(const PingPongOptions& options) : _options(options) {
  // One timer serves the delay and every leg: re-arming it keeps its listeners, so the legs allocate
  // nothing.
  _delaying = _options.Delay > 0.0F;
  _timer.emplace(_delaying ? _options.Delay : _options.Duration);
  _timer->Progress.AddForever([this](float p) { OnProgress(p); });
  _timer->OnDone.AddForever([this] { OnTimerDone(); });
}

NPingPong::~NPingPong() { CallGuard::Kill(_alive); }

void NPingPong::Update(float dt) {
  if (_timer) _timer->UpdateTimer(dt);  // may destroy this: touch nothing after
}

void NPingPong::PlayLeg() { _timer->Reset(_options.Duration); }

void NPingPong::OnProgress(float p) {
  if (_delaying) return;
  Current.Invoke(_options.GetCurrent(_isBackwards ? 1.0F - p : p));
}

void NPingPong::OnTimerDone() {
  if (_delaying) {
    _delaying = false;
    PlayLeg();  // the rest of the frame's dt is dropped: the first leg counts from the next Update
    return;
  }
  CallGuard guard(_alive);
  const float end = _isBackwards ? _options.From : _options.To;
  if (_options.Count != -1) {
    ++_legs;
    if (_legs >= _options.Count) {
      _timer.reset();  // the timer is calling us, and it touches nothing of itself after this
      Current.Invoke(end);
      if (!guard.Alive()) return;
      OnDone.Invoke();
      return;
    }
  }
  Current.Invoke(end);
  if (!guard.Alive()) return;
  _isBackwards = !_isBackwards;
  PlayLeg();
  OnSwitch.Invoke();
}

}  // namespace nuvo
