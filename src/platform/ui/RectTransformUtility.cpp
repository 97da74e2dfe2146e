/*
 * Carries screen points into a rectangle's local space and world points back to the screen. The
 * hit test goes from screen to world, then through the inverse world matrix, and compares the
 * result with Rect.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Vec3 RectTransformUtility::ScreenPointToWorldPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
  const float z = rect.GetTransform().Position().z;
  if (camera == nullptr) return {screenPoint.x, screenPoint.y, z};
  const Vec3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0F});
  // Only x and y come from the camera; z stays on the rectangle's plane.
  return {w.x, w.y, z};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& local) {
  const Affine2D m = rect.GetTransform().WorldMatrix();
  // A zero determinant has no inverse, so this test must come before Inverse.
  if (m.a * m.d - m.b * m.c == 0.0F) return false;
  // Without a camera, a rectangle at (100, 50) with scale 2 and no rotation maps screen point
  // (120, 60) to (10, 5).
  local = m.Inverse().Apply(ScreenPointToWorldPoint(rect, screenPoint, camera)).XY();
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                                        const Camera* camera) {
  Vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.Rect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
  if (camera == nullptr) return world.XY();
  return camera->WorldToScreenPoint(world).XY();
}

}  // namespace platform
