#pragma once
// The shape of NTweenFactory::BezierMove: a quadratic arc from From to To whose control point is
// ControlPoint away from the midpoint of the two. Positions in world units, times in seconds.

#include <functional>

#include "platform/base/Math.h"

namespace nuvo {

struct BezierMoveOptions {
  platform::Vec2 From{};                          // start point
  platform::Vec2 To{};                            // end point
  float Duration = 0.5F;                          // seconds of the move
  float Delay = 0.0F;                             // seconds before moving
  platform::Vec2 ControlPoint{1.0F, 1.0F};        // offset of the control point from the midpoint
  std::function<void(platform::Vec2)> CurPos;     // receives each position; may be empty
  std::function<void()> OnDone;                   // runs once at the end; may be empty
};

}  // namespace nuvo
