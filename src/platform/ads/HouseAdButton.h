#pragma once
// A button of the desktop service's views: a tap (a press released over it) raises OnClick.

#include "platform/base/Event.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/scene/Component.h"

namespace platform {

class HouseAdButton : public Component, public IPointerClickHandler {
 public:
  // Raised on every tap.
  Event<> OnClick;

  void OnPointerClick(const PointerEventData& /*eventData*/) override { OnClick.Invoke(); }
};

}  // namespace platform
