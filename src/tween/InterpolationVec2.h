#pragma once
// A tweened 2D vector (positions, scales), each component independently.

#include "platform/base/Math.h"
#include "tween/InterpolationBase.h"

namespace nuvo {

extern template class InterpolationBase<platform::Vec2>;

class InterpolationVec2 final : public InterpolationBase<platform::Vec2> {
 public:
  // Moves from -> to with the given timing; starts at once when autoPlay.
  InterpolationVec2(const Timing& timing, platform::Vec2 from, platform::Vec2 to, bool autoPlay = true)
      : InterpolationBase<platform::Vec2>(timing, from, to, autoPlay) {}
  // A linear tween from -> to over duration seconds, started.
  InterpolationVec2(platform::Vec2 from, platform::Vec2 to, float duration)
      : InterpolationBase<platform::Vec2>(Timing(duration), from, to, true) {}
  platform::Vec2 Lerp() const override;
};

}  // namespace nuvo
