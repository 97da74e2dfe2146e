#include "tween/NBezierCurve.h"

namespace nuvo {

using platform::Vec2;

NBezierCurve::NBezierCurve(Vec2 from, Vec2 to, Vec2 control, float duration, float delay)
    : _control(control), _from(from), _to(to), _timer(std::in_place, duration),
      _delay(std::in_place, delay) {}

NBezierCurve::~NBezierCurve() { CallGuard::Kill(_alive); }

bool NBezierCurve::Update(float dt) {
  CallGuard guard(_alive);
  if (_delay) {
    if (_delay->UpdateTimer(dt)) return true;
    _delay.reset();
    OnStart.Invoke();
    if (!guard.Alive()) return false;
    // The same frame moves too, with the same dt.
  }
  if (!_timer) return false;
  if (!_timer->UpdateTimer(dt)) {
    Done();
    return false;
  }
  const float p = _timer->GetPercentage();  // 0 rather than NaN for a zero-length move at dt 0
  Time.Invoke(p);
  if (!guard.Alive()) return false;
  Cur.Invoke(Quadratic(_from, _control, _to, p));
  return guard.Alive();
}

void NBezierCurve::Done() {
  if (!_timer) return;
  // Dropped first, so a listener that asks again finds it done; a pending delay ends with it, so a
  // completed curve never starts afterwards.
  _timer.reset();
  _delay.reset();
  CallGuard guard(_alive);
  Time.Invoke(1.0F);
  if (!guard.Alive()) return;
  Cur.Invoke(_to);
  if (!guard.Alive()) return;
  OnDone.Invoke();
}

Vec2 NBezierCurve::Quadratic(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
  return Vec2::Lerp(Vec2::Lerp(p0, p1, t), Vec2::Lerp(p1, p2, t), t);
}

Vec2 NBezierCurve::Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  return Vec2::Lerp(Quadratic(p0, p1, p2, t), Quadratic(p1, p2, p3, t), t);
}

}  // namespace nuvo
