#pragma once
// A full-area touch receiver, usually an invisible UI rectangle over the whole screen: it reports
// every touch that starts on it, each move of that touch and its end, with the pointer id. It keeps
// the latest report of each pointer in a table: a press or release stores it, moves are reported only
// for pointers in the table, and the end of a drag removes the pointer.

#include <map>

#include "input_ui/Touch.h"
#include "platform/base/Event.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/scene/Component.h"

namespace nuvo {

class NTouchSurface : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::IBeginDragHandler,
                      public platform::IDragHandler,
                      public platform::IEndDragHandler {
 public:
  platform::Event<const Touch&> OnStartTouch;
  platform::Event<const Touch&> OnMovingTouch;
  platform::Event<const Touch&> OnEndTouch;

  // The latest report of each pointer in the table, by pointer id.
  const std::map<int, Touch>& Touches() const { return _touches; }
  // The pointer's latest report; nullptr when it is not in the table.
  const Touch* FindTouch(int pointerId) const;

  // Stores the press and reports OnStartTouch.
  void OnPointerDown(const platform::PointerEventData& eventData) override;
  // Stores the release and reports OnEndTouch.
  void OnPointerUp(const platform::PointerEventData& eventData) override;
  // Reports OnMovingTouch for a pointer in the table.
  void OnBeginDrag(const platform::PointerEventData& eventData) override;
  // Reports OnMovingTouch for a pointer in the table.
  void OnDrag(const platform::PointerEventData& eventData) override;
  // Removes the pointer from the table; reports nothing.
  void OnEndDrag(const platform::PointerEventData& eventData) override;

 private:
  void Moving(const platform::PointerEventData& eventData);

  std::map<int, Touch> _touches;
};

}  // namespace nuvo
