#pragma once

#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandler.h"

namespace platform {

class IBeginDragHandler : public virtual PointerHandler {
 public:
  // Called when the pointer that came down on the object moved past the drag threshold.
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace platform
