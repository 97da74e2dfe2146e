#pragma once
// One step of a swipe: the pointer's movement in this event and where it is, screen pixels (y up).

#include "input_ui/SwipeAxis.h"
#include "platform/base/Math.h"

namespace nuvo {

struct SwipeEventData {
  platform::Vec2 Delta;  // movement of this event, pixels
  platform::Vec2 Pos;    // the pointer's screen position, pixels

  SwipeEventData() = default;
  SwipeEventData(platform::Vec2 delta, platform::Vec2 pos) : Delta(delta), Pos(pos) {}

  // Horizontal when |Delta.x| > |Delta.y|, otherwise Vertical (ties, and no movement, are vertical).
  SwipeAxis Axis() const;
  // Horizontal: sign(Delta.x), 1 to the right. Vertical: -sign(Delta.y), so up the screen is -1 and
  // down is 1. 0 without movement along the axis.
  int Direction() const;
};

}  // namespace nuvo
