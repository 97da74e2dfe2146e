#include "tween/NTweenFactory.h"

#include <cstddef>
#include <utility>

#include "tween/NBezierCurve.h"

namespace nuvo {

using platform::Vec2;

Vec2Sequence NTweenFactory::Pulse(const PulseOptions& options) {
  const Vec2 peak = options.InitScale + Vec2{options.ScaleDelta, options.ScaleDelta};
  const Timing up(options.TimeMultiplier * 0.09F, 0.0F, options.Easing, 0);
  const Timing down(options.TimeMultiplier * 0.05F, 0.0F, options.Easing, 0);
  std::vector<InterpolationVec2> steps;
  // A negative Count cast to size_t would ask for a huge reservation; skipping it leaves an empty
  // list, which the sequence finishes at once.
  if (options.Count > 0) steps.reserve(static_cast<std::size_t>(options.Count) * 2);
  for (int i = 0; i < options.Count; ++i) {
    steps.emplace_back(up, options.InitScale, peak, false);
    steps.emplace_back(down, peak, options.InitScale, false);
  }
  return Vec2Sequence(std::move(steps));
}

FloatSequence NTweenFactory::ShakeRotate(const ShakeRotateOptions& options) {
  const Timing timing(options.Duration, options.Easing);
  const float r = options.Rotation;
  std::vector<InterpolationFloat> steps;
  if (options.Count > 0) steps.reserve(static_cast<std::size_t>(options.Count) * 3);
  for (int i = 0; i < options.Count; ++i) {
    steps.emplace_back(timing, 0.0F, r, false);
    // Covers twice the angle in the same time, so it turns twice as fast: with Rotation 10, from
    // 10 to -10.
    steps.emplace_back(timing, r, -r, false);
    steps.emplace_back(timing, -r, 0.0F, false);
  }
  return FloatSequence(std::move(steps));
}

Vec2Sequence NTweenFactory::ShakeMove(Vec2 initPos, float duration, const std::vector<Vec2>& offsets) {
  const Timing timing(duration, Easing::Linear);
  std::vector<InterpolationVec2> steps;
  steps.reserve(offsets.size() + 1);
  Vec2 p = initPos;
  for (const Vec2 o : offsets) {
    steps.emplace_back(timing, p, p + o, false);
    // From (0, 0), offsets (5, 0) and (-10, 0) visit (5, 0) and (-5, 0) before the closing step
    // returns to the start.
    p = p + o;
  }
  steps.emplace_back(timing, p, initPos, false);
  return Vec2Sequence(std::move(steps));
}

InterpolationFloat NTweenFactory::BezierMove(const BezierMoveOptions& options) {
  InterpolationFloat tween(0.0F, 1.0F, options.Duration, options.Delay);
  const Vec2 control = (options.From + options.To) * 0.5F + options.ControlPoint;
  tween.OnLerp.AddForever([from = options.From, to = options.To, control, curPos = options.CurPos](float v) {
    if (curPos) curPos(NBezierCurve::Quadratic(from, control, to, v));
  });
  tween.OnDone.AddForever([onDone = options.OnDone] {
    if (onDone) onDone();
  });
  return tween;
}

}  // namespace nuvo
