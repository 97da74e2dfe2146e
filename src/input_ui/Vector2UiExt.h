#pragma once
// 2D points into a UI rectangle's local space (the space of its Rect(), pivot at the origin). Screen
// points are pixels, origin bottom-left, y up; the camera is the one drawing the canvas (nullptr: a
// canvas drawn without one, world units = pixels).

#include "platform/base/Math.h"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

namespace nuvo {

struct Vector2UiExt {
  // The point under screenPos in uiParent's local space; (0, 0) for a rectangle squashed flat.
  static platform::Vec2 ScreenToLocalPos(platform::Vec2 screenPos, const platform::RectTransform& uiParent,
                                         const platform::Camera* camera);
  // The world point's place in uiParent's local space, seen through camera; (0, 0) for a rectangle squashed flat.
  static platform::Vec2 WorldToLocalPos(platform::Vec3 worldPos, const platform::RectTransform& uiParent,
                                        const platform::Camera* camera);
};

}  // namespace nuvo
