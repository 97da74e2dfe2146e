#pragma once
// Operations on rectangles (x, y the lower-left corner, y up).

#include "platform/base/Math.h"

namespace nuvo {

struct RectExt {
  // Strict overlap: rectangles that only touch do not intersect.
  static bool Intersects(const platform::Rect& r1, const platform::Rect& r2) {
    return r1.x < r2.xMax() && r1.xMax() > r2.x && r1.y < r2.yMax() && r1.yMax() > r2.y;
  }
  // The box centred on the rectangle, with zero depth.
  static platform::Bounds ToBounds(const platform::Rect& r) {
    return {{r.x + r.width / 2, r.y + r.height / 2, 0.0F}, {r.width / 2, r.height / 2, 0.0F}};
  }
};

}  // namespace nuvo
