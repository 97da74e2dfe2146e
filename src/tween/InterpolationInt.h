#pragma once
// A tweened integer (counters): the value is computed in float and truncated toward zero.

#include "tween/InterpolationBase.h"

namespace nuvo {

extern template class InterpolationBase<int>;

class InterpolationInt final : public InterpolationBase<int> {
 public:
  // Moves from -> to with the given timing; starts at once when autoPlay.
  InterpolationInt(const Timing& timing, int from, int to, bool autoPlay = true)
      : InterpolationBase<int>(timing, from, to, autoPlay) {}
  // A linear count from -> to over duration seconds after delay seconds.
  InterpolationInt(int from, int to, float duration, float delay = 0.0F, bool autoPlay = true)
      : InterpolationBase<int>(Timing(duration, delay, Easing::Linear), from, to, autoPlay) {}
  int Lerp() const override;
};

}  // namespace nuvo
