#include "tween/InterpolationInt.h"

namespace nuvo {

template class InterpolationBase<int>;

int InterpolationInt::Lerp() const {
  // The span in 64 bits, so that far-apart ends cannot overflow an int.
  const float span = static_cast<float>(static_cast<long long>(_to) - static_cast<long long>(_from));
  return TruncateToInt(static_cast<float>(_from) + span * ClampedTime());
}

}  // namespace nuvo
