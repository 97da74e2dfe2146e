#pragma once
// A tweened float; most animations run one from 0 to 1 and map it onto a position, alpha or scale.

#include "tween/InterpolationBase.h"

namespace nuvo {

extern template class InterpolationBase<float>;

class InterpolationFloat final : public InterpolationBase<float> {
 public:
  // Moves from -> to with the given timing; starts at once when autoPlay.
  InterpolationFloat(const Timing& timing, float from, float to, bool autoPlay = true)
      : InterpolationBase<float>(timing, from, to, autoPlay) {}
  // The everyday form: a linear tween from -> to over duration seconds after delay seconds, started.
  InterpolationFloat(float from, float to, float duration, float delay = 0.0F)
      : InterpolationBase<float>(Timing(duration, delay, Easing::Linear), from, to, true) {}
  float Lerp() const override;
};

}  // namespace nuvo
