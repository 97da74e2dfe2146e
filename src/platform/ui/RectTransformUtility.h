#pragma once
// Screen points against UI rectangles. Screen points are pixels, origin bottom-left, y up (see
// Camera). With a camera the point is taken through it to the world; with nullptr the screen point is
// used as the world point (world units are pixels, as for a canvas drawn without a camera).

#include "platform/base/Math.h"

namespace platform {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The world point under screenPoint on the rectangle's plane (the rectangle's world z).
  static Vec3 ScreenPointToWorldPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera);
  // The point under screenPoint in rect's local space (the space of rect.Rect()); false, and local
  // untouched, when the rectangle is squashed flat (a zero scale) and no point maps to it.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                                 Vec2& local);
  // Whether the screen point falls inside the rectangle (lower and left edges in, upper and right out).
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera);
  // The screen point of a world point (camera nullptr: the world point's x and y).
  static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
};

}  // namespace platform
