/*
 * Blends two colours by clamped progress and instantiates their shared base here.
 */
#include "tween/InterpolationColor.h"

namespace nuvo {

template class InterpolationBase<platform::Color>;

platform::Color InterpolationColor::Lerp() const {
  return platform::Color::Lerp(_from, _to, ClampedTime());
}

}  // namespace nuvo
