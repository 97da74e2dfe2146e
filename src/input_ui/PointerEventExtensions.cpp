/*
 * Turns a pointer event's screen position into a world point, going through the camera only when
 * one is given.
 */
#include "input_ui/PointerEventExtensions.h"

namespace nuvo {

platform::Vec2 PointerEventExtensions::ToWorldPoint(const platform::PointerEventData& eventData,
                                                    const platform::Camera* camera) {
  if (camera == nullptr) return eventData.position;
  return camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.0F}).XY();
}

}  // namespace nuvo
