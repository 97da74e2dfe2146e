#pragma once
// Measures of an orthographic camera's view, in world units.

#include "platform/base/Math.h"
#include "platform/render/Camera.h"

namespace nuvo {

struct CameraExtensions {
  // The view as a box centred on the camera: half extents (orthographic size x screen width / screen
  // height, orthographic size, 0).
  static platform::Bounds OrthoBounds(const platform::Camera& camera);
  // The view's width and height: (2 x orthographic size x aspect, 2 x orthographic size).
  static platform::Vec2 OrthoSize(const platform::Camera& camera);
  // The world point at a viewport anchor ((0, 0) lower-left, (1, 1) upper-right of the view), plus offset.
  static platform::Vec2 GetAnchoredPos(const platform::Camera& camera, platform::Vec2 viewportAnchor,
                                       platform::Vec2 offset = {});
};

}  // namespace nuvo
