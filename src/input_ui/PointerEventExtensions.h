#pragma once
// Pointer events seen from the world.

#include "platform/base/Math.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/Camera.h"

namespace nuvo {

struct PointerEventExtensions {
  // The event's screen position as a world point through the camera (screen depth 0), x and y; with
  // no camera the screen point itself, as for a canvas drawn without one.
  static platform::Vec2 ToWorldPoint(const platform::PointerEventData& eventData, const platform::Camera* camera);
};

}  // namespace nuvo
