#pragma once
// A component for objects that follow the finger. It reports when a drag starts, the world position
// for the object on every move (the finger's world point plus `offset`), when the drag ends, and
// whether it holds the focus. It never moves anything itself: the owner applies the positions from
// OnDragging and decides on release (OnDragEnd or OnUnfocus) where the object goes.
//
// States: idle (unfocused) -> focused (pointer down) -> dragging (after begin-drag) -> idle after
// end-drag with OnUnfocus(true); or focused -> idle on pointer-up without a drag, OnUnfocus(false).

#include <functional>

#include "core/NObservable.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
}

namespace nuvo {

class NDraggable : public platform::Component,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler,
                   public platform::IBeginDragHandler,
                   public platform::IDragHandler,
                   public platform::IEndDragHandler {
 public:
  // While true, pointer events are ignored (the end of a drag still takes the focus away).
  bool Disabled = false;
  // True from pointer-down until the press or the drag ends.
  NObservable<bool> IsFocus{false};
  platform::Event<const platform::PointerEventData&> OnDragStart;
  // The world position for the object during a drag, world units.
  platform::Event<platform::Vec2> OnDragging;
  platform::Event<const platform::PointerEventData&> OnDragEnd;
  // Focus lost; true when it ended a drag.
  platform::Event<bool> OnUnfocus;
  // Added to the finger's world position, world units; set by the scene data.
  platform::Vec2 offset;

  // Stores the camera that turns screen points into world points (nullptr: screen points are used
  // as they are). Call it before the first drag. Returns this component.
  NDraggable& InitDraggable(platform::Camera* camera);
  // Takes the focus when it does not hold it (IsFocus's subscribers are told).
  void SetFocus();
  // Gives the focus up when it holds it, then fires OnUnfocus(isDragged); nothing when unfocused.
  void SetUnfocus(bool isDragged);
  // While focused and dragging: fires OnDragging with the event's world point plus offset.
  void SetDragPos(const platform::PointerEventData& eventData);
  // Runs action unless Disabled.
  void ExecOnEnabled(const std::function<void()>& action) const;
  // Runs action when not Disabled and focused.
  void ExecOnEnabledAndFocus(const std::function<void()>& action) const;

  void OnPointerDown(const platform::PointerEventData& eventData) override;
  void OnPointerUp(const platform::PointerEventData& eventData) override;
  void OnBeginDrag(const platform::PointerEventData& eventData) override;
  void OnDrag(const platform::PointerEventData& eventData) override;
  void OnEndDrag(const platform::PointerEventData& eventData) override;

  bool IsDragged() const { return _isDragged; }
  platform::Camera* GetCamera() const { return _camera; }

 private:
  bool Focused() const { return IsFocus.Value; }

  platform::Camera* _camera = nullptr;
  bool _isDragged = false;
};

}  // namespace nuvo
