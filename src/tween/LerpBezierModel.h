#pragma once
// A quadratic arc between two points to sample by progress; Control is the offset of the control
// point from the midpoint of From and To.

#include "platform/base/Math.h"
#include "tween/NBezierCurve.h"

namespace nuvo {

struct LerpBezierModel {
  platform::Vec2 From{};
  platform::Vec2 To{};
  platform::Vec2 Control{};

  LerpBezierModel(platform::Vec2 from, platform::Vec2 to, platform::Vec2 control)
      : From(from), To(to), Control(control) {}

  // The arc at t; t is not clamped, so values past 1 extrapolate beyond To.
  platform::Vec2 Cur(float t) const {
    return NBezierCurve::Quadratic(From, (From + To) * 0.5F + Control, To, t);
  }
};

}  // namespace nuvo
