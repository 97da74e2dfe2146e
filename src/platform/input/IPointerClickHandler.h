#pragma once

#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandler.h"

namespace platform {

class IPointerClickHandler : public virtual PointerHandler {
 public:
  // Called when the pointer that came down on the object was released over it.
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace platform
