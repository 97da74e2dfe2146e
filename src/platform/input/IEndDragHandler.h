#pragma once

#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandler.h"

namespace platform {

class IEndDragHandler : public virtual PointerHandler {
 public:
  // Called when the pointer of a drag that began on the object was released (after up and click).
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace platform
