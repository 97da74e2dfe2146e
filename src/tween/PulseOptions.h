#pragma once
// The shape of NTweenFactory::Pulse: Count scale pulses from InitScale up by ScaleDelta and back.

#include "platform/base/Math.h"
#include "tween/Easing.h"

namespace nuvo {

struct PulseOptions {
  platform::Vec2 InitScale{1.0F, 1.0F};  // the rest scale
  float ScaleDelta = 0.08F;              // added to both components at the peak
  float TimeMultiplier = 1.0F;           // scales both step durations (0.09 s up, 0.05 s down)
  int Count = 1;                         // number of pulses
  nuvo::Easing Easing = nuvo::Easing::Linear;  // curve of every step
};

}  // namespace nuvo
