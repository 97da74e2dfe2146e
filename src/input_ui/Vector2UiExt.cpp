/*
 * Maps points into a rectangle's local space; a world point is first projected to screen pixels
 * and then takes the same path as a screen point.
 */
#include "input_ui/Vector2UiExt.h"

#include "platform/ui/RectTransformUtility.h"

namespace nuvo {

platform::Vec2 Vector2UiExt::ScreenToLocalPos(platform::Vec2 screenPos, const platform::RectTransform& uiParent,
                                              const platform::Camera* camera) {
  platform::Vec2 local;
  platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(uiParent, screenPos, camera, local);
  return local;
}

platform::Vec2 Vector2UiExt::WorldToLocalPos(platform::Vec3 worldPos, const platform::RectTransform& uiParent,
                                             const platform::Camera* camera) {
  const platform::Vec2 screen = platform::RectTransformUtility::WorldToScreenPoint(camera, worldPos);
  // Both steps need the same camera, or the pixel would be read back through a different view.
  return ScreenToLocalPos(screen, uiParent, camera);
}

}  // namespace nuvo
