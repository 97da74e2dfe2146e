#pragma once
// Boxes against a camera's view. The tests work in the plane (x, y): a 2D view takes in every depth.

#include "platform/base/Math.h"
#include "platform/render/Camera.h"

namespace nuvo {

struct BoundsExtensions {
  // The box overlaps the camera's view rectangle, edges included.
  static bool IsVisibleFrom(const platform::Bounds& box, const platform::Camera& camera);
  // The box's centre lies within CameraExtensions::OrthoBounds (edges included).
  static bool IsFullyVisibleFrom(const platform::Bounds& box, const platform::Camera& camera);
};

}  // namespace nuvo
