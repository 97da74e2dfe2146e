#pragma once

#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandler.h"

namespace platform {

class IPointerDownHandler : public virtual PointerHandler {
 public:
  // Called when the pointer came down on the object (or on a child without a handler).
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace platform
