#pragma once
// The listener lists of the gesture handler. Each is a multicast list: adding a listener appends it.

#include "input_ui/SwipeEventData.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"

namespace nuvo {

using OnTap = platform::Event<platform::Vec2>;                // the tap's screen position, pixels
using OnStartSwipe = platform::Event<const SwipeEventData&>;  // the begin-drag's movement and position
using OnSwiping = platform::Event<const SwipeEventData&>;     // each drag's movement and position
using OnEndSwipe = platform::Event<const SwipeEventData&>;    // the end-drag's movement and position
using OnStartPress = platform::Event<>;                       // the pointer came down
using OnPressing = platform::Event<float>;                    // seconds since the previous frame, while held
using OnEndPress = platform::Event<float>;                    // the press's total time, seconds

}  // namespace nuvo
