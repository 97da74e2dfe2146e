/*
 * Instantiates the float base; 10 to 20 at progress 0.25 gives 12.5.
 */
#include "tween/InterpolationFloat.h"

namespace nuvo {

template class InterpolationBase<float>;

float InterpolationFloat::Lerp() const {
  return _from + (_to - _from) * ClampedTime();
}

}  // namespace nuvo
