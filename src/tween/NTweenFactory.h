#pragma once
// Ready-made motions built from interpolations: scale pulses, rotation and position shakes, and
// Bezier arcs. Every result comes back started; the caller adds its OnLerp listener, keeps the result
// in a field and steps it every frame (Update(dt) for a sequence, Run(dt) for BezierMove's
// interpolation), dropping it when it is done.

#include <vector>

#include "platform/base/Math.h"
#include "tween/BezierMoveOptions.h"
#include "tween/InterpolationFloat.h"
#include "tween/InterpolationSequence.h"
#include "tween/InterpolationVec2.h"
#include "tween/PulseOptions.h"
#include "tween/ShakeRotateOptions.h"

namespace nuvo {

using Vec2Sequence = InterpolationSequence<InterpolationVec2, platform::Vec2>;
using FloatSequence = InterpolationSequence<InterpolationFloat, float>;

class NTweenFactory {
 public:
  NTweenFactory() = delete;

  // Count pulses of a 2D scale: InitScale up to InitScale + (ScaleDelta, ScaleDelta) over
  // TimeMultiplier x 0.09 s, back over TimeMultiplier x 0.05 s. Count <= 0 is done at once.
  static Vec2Sequence Pulse(const PulseOptions& options = {});
  // Count swings of an angle in degrees, 0 -> Rotation -> -Rotation -> 0, Duration seconds per step.
  static FloatSequence ShakeRotate(const ShakeRotateOptions& options = {});
  // A position walking through chained offsets (each relative to the previous point) and back to
  // initPos, linear, duration seconds per step. No offsets: one step from initPos to itself.
  static Vec2Sequence ShakeMove(platform::Vec2 initPos, float duration,
                                const std::vector<platform::Vec2>& offsets);
  // A 0 -> 1 interpolation over Duration after Delay whose values become positions on the arc From
  // -> To (control point ControlPoint away from their midpoint), passed to CurPos; OnDone at the end.
  static InterpolationFloat BezierMove(const BezierMoveOptions& options);
};

}  // namespace nuvo
