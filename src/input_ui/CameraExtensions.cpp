/*
 * Derives an orthographic camera's view box, view size and anchored points; the box takes its
 * aspect from the screen, while the other two ask the camera.
 */
#include "input_ui/CameraExtensions.h"

#include "platform/device/Screen.h"
#include "platform/scene/Transform.h"

namespace nuvo {

platform::Bounds CameraExtensions::OrthoBounds(const platform::Camera& camera) {
  // Divided as floats, since 1920 / 1080 in integers is 1; size 5 then gives a half width of about
  // 8.89.
  const float screenAspect =
      static_cast<float>(platform::Screen::Width()) / static_cast<float>(platform::Screen::Height());
  return {camera.GetTransform().Position(), {camera.orthographicSize * screenAspect, camera.orthographicSize, 0.0F}};
}

platform::Vec2 CameraExtensions::OrthoSize(const platform::Camera& camera) { return camera.ViewSize(); }

platform::Vec2 CameraExtensions::GetAnchoredPos(const platform::Camera& camera, platform::Vec2 viewportAnchor,
                                                platform::Vec2 offset) {
  return camera.ViewportToWorldPoint({viewportAnchor.x, viewportAnchor.y, 0.0F}).XY() + offset;
}

}  // namespace nuvo
