/*
 * Blends two 2D vectors by clamped progress and instantiates their base here.
 */
#include "tween/InterpolationVec2.h"

namespace nuvo {

template class InterpolationBase<platform::Vec2>;

platform::Vec2 InterpolationVec2::Lerp() const {
  return platform::Vec2::Lerp(_from, _to, ClampedTime());
}

}  // namespace nuvo
