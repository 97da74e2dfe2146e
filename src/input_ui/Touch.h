#pragma once
// One touch report of a touch surface: a copy of the platform's pointer event it came from.

#include "platform/base/Math.h"
#include "platform/input/PointerEventData.h"

namespace nuvo {

struct Touch {
  // The event as the platform delivered it (its pointerPress is only valid during that delivery).
  platform::PointerEventData PointerData;

  Touch() = default;
  explicit Touch(const platform::PointerEventData& data) : PointerData(data) {}

  // The screen position, pixels, origin bottom-left.
  platform::Vec2 ScreenPos() const { return PointerData.position; }
  int PointerId() const { return PointerData.pointerId; }
};

}  // namespace nuvo
