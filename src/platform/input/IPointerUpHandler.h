#pragma once

#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandler.h"

namespace platform {

class IPointerUpHandler : public virtual PointerHandler {
 public:
  // Called when the pointer that came down on the object was released, wherever it is.
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace platform
