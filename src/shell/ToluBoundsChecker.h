#pragma once
// Where a box stands against a camera's view: which edge of the view, if any, it crosses on each axis.

#include "platform/base/Math.h"

namespace platform {
class Camera;
}

namespace tolu {

class ToluBoundsChecker {
 public:
  struct Status {
    // +1: past the view's right (top) edge; -1: past its left (bottom) edge; 0: inside on that axis.
    // Past both edges reads as +1.
    int OutOfScreenX = 0;
    int OutOfScreenY = 0;

    bool IsOutOfScreenX() const { return OutOfScreenX != 0; }
    bool IsOutOfScreenY() const { return OutOfScreenY != 0; }
  };

  // bounds moved by offset, against the camera's orthographic view rectangle (world units). An edge
  // exactly on the view's edge is inside.
  static Status CheckBounds(const platform::Bounds& bounds, platform::Vec3 offset, const platform::Camera& camera);
};

}  // namespace tolu
