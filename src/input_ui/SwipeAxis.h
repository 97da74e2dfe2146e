#pragma once

namespace nuvo {

// The main axis of a swipe's movement.
enum class SwipeAxis { Horizontal = 0, Vertical = 1 };

}  // namespace nuvo
