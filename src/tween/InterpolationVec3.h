#pragma once
// A tweened 3D vector, each component independently.

#include "platform/base/Math.h"
#include "tween/InterpolationBase.h"

namespace nuvo {

extern template class InterpolationBase<platform::Vec3>;

class InterpolationVec3 final : public InterpolationBase<platform::Vec3> {
 public:
  // Moves from -> to with the given timing; starts at once when autoPlay.
  InterpolationVec3(const Timing& timing, platform::Vec3 from, platform::Vec3 to, bool autoPlay = true)
      : InterpolationBase<platform::Vec3>(timing, from, to, autoPlay) {}
  platform::Vec3 Lerp() const override;
};

}  // namespace nuvo
