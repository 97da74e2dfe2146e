#pragma once

#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandler.h"

namespace platform {

class IDragHandler : public virtual PointerHandler {
 public:
  // Called when the pointer moved during a drag that began on the object.
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace platform
