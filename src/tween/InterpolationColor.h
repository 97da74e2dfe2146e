#pragma once
// A tweened colour, each float channel (r, g, b, a) independently.

#include "platform/base/Math.h"
#include "tween/InterpolationBase.h"

namespace nuvo {

extern template class InterpolationBase<platform::Color>;

class InterpolationColor final : public InterpolationBase<platform::Color> {
 public:
  // Moves from -> to with the given timing; starts at once when autoPlay.
  InterpolationColor(const Timing& timing, platform::Color from, platform::Color to, bool autoPlay = true)
      : InterpolationBase<platform::Color>(timing, from, to, autoPlay) {}
  platform::Color Lerp() const override;
};

}  // namespace nuvo
