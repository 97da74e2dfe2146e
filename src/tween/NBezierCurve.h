#pragma once
// A timed move along a quadratic Bezier arc from `from` to `to` bent by an absolute control point,
// linear in time, after a delay. The owner calls Update(dt) every frame. Unlike the interpolations,
// the frame that ends the delay also moves, with the whole dt.
//
// Quadratic and Cubic are the plain curve formulas, used on their own by many animations to bend a
// straight move into an arc; neither clamps t.
//
// A listener may destroy or replace the curve that is calling it. Not copyable or movable; keep it
// in a std::optional or a std::unique_ptr.

#include <optional>

#include "core/Timer.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "tween/CallGuard.h"

namespace nuvo {

class NBezierCurve {
 public:
  // Receives each position.
  platform::Event<platform::Vec2> Cur;
  // Receives each progress, elapsed / duration (1 at the end).
  platform::Event<float> Time;
  // Fires when the delay is over (also for delay 0, on the first Update).
  platform::Event<> OnStart;
  // Fires once, after Time(1) and Cur(to).
  platform::Event<> OnDone;

  // A move from -> to with the absolute control point, over duration seconds after delay seconds.
  NBezierCurve(platform::Vec2 from, platform::Vec2 to, platform::Vec2 control, float duration, float delay);
  ~NBezierCurve();
  NBezierCurve(const NBezierCurve&) = delete;
  NBezierCurve& operator=(const NBezierCurve&) = delete;
  NBezierCurve(NBezierCurve&&) = delete;
  NBezierCurve& operator=(NBezierCurve&&) = delete;

  // Steps by dt seconds. True while waiting or moving; false on the frame it ends and after.
  bool Update(float dt);
  // Completes now: Time(1), Cur(to), OnDone. Does nothing once done (so OnDone fires once).
  void Done();

  // (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2, by repeated linear interpolation; t not clamped.
  static platform::Vec2 Quadratic(platform::Vec2 p0, platform::Vec2 p1, platform::Vec2 p2, float t);
  // (1 - t)^3 p0 + 3 (1 - t)^2 t p1 + 3 (1 - t) t^2 p2 + t^3 p3, likewise; t not clamped.
  static platform::Vec2 Cubic(platform::Vec2 p0, platform::Vec2 p1, platform::Vec2 p2, platform::Vec2 p3,
                              float t);

  // True until the move has ended.
  bool IsRunning() const { return _timer.has_value(); }

 private:
  platform::Vec2 _control;
  platform::Vec2 _from;
  platform::Vec2 _to;
  std::optional<Timer> _timer;  // the move; none once done
  std::optional<Timer> _delay;  // the wait; none once over
  bool* _alive = nullptr;       // see CallGuard
};

}  // namespace nuvo
