/*
 * Blends two 3D vectors by clamped progress and instantiates their base here.
 */
#include "tween/InterpolationVec3.h"

namespace nuvo {

template class InterpolationBase<platform::Vec3>;

platform::Vec3 InterpolationVec3::Lerp() const {
  return platform::Vec3::Lerp(_from, _to, ClampedTime());
}

}  // namespace nuvo
