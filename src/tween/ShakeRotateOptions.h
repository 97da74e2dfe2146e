#pragma once
// The shape of NTweenFactory::ShakeRotate: Count swings of an angle, 0 -> Rotation -> -Rotation -> 0.

#include "tween/Easing.h"

namespace nuvo {

struct ShakeRotateOptions {
  float Duration = 0.1F;           // seconds of each of the three steps of one shake
  float Rotation = 5.0F;           // swing amplitude, degrees
  int Count = 1;                   // number of shakes
  nuvo::Easing Easing = nuvo::Easing::Linear;  // curve of every step
};

}  // namespace nuvo
