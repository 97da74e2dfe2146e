/*
 * Turns raw pointer callbacks into focus and drag events. Pointer-down takes the focus, the drag
 * handlers act only while it is held, and _isDragged decides whether pointer-up or end-drag gives
 * it back.
 */
#include "input_ui/NDraggable.h"

#include "input_ui/PointerEventExtensions.h"

namespace nuvo {

NDraggable& NDraggable::InitDraggable(platform::Camera* camera) {
  _camera = camera;
  return *this;
}

void NDraggable::SetFocus() {
  if (!Focused()) IsFocus.Next(true);
}

void NDraggable::SetUnfocus(bool isDragged) {
  if (!Focused()) return;
  // The focus is dropped before OnUnfocus fires, so a listener that calls SetUnfocus again finds
  // nothing to do.
  IsFocus.Next(false);
  OnUnfocus.Invoke(isDragged);
}

void NDraggable::SetDragPos(const platform::PointerEventData& eventData) {
  if (!Focused() || !_isDragged) return;
  const platform::Vec2 p = PointerEventExtensions::ToWorldPoint(eventData, _camera);
  OnDragging.Invoke({p.x + offset.x, p.y + offset.y});
}

void NDraggable::ExecOnEnabled(const std::function<void()>& action) const {
  if (!Disabled && action) action();
}

void NDraggable::ExecOnEnabledAndFocus(const std::function<void()>& action) const {
  if (!Disabled && Focused() && action) action();
}

void NDraggable::OnPointerDown(const platform::PointerEventData& /*eventData*/) {
  if (!Disabled) SetFocus();
}

void NDraggable::OnBeginDrag(const platform::PointerEventData& eventData) {
  if (Disabled || !Focused()) return;
  OnDragStart.Invoke(eventData);
  // Set before SetDragPos, which returns early without it; this way the first position goes out
  // with the start of the drag.
  _isDragged = true;
  SetDragPos(eventData);
}

void NDraggable::OnDrag(const platform::PointerEventData& eventData) {
  if (Disabled || !Focused()) return;
  SetDragPos(eventData);
}

void NDraggable::OnPointerUp(const platform::PointerEventData& /*eventData*/) {
  // During a drag the focus is left for OnEndDrag, which needs it to fire OnDragEnd.
  if (!Disabled && !_isDragged) SetUnfocus(false);
}

void NDraggable::OnEndDrag(const platform::PointerEventData& eventData) {
  if (!Disabled && Focused()) OnDragEnd.Invoke(eventData);
  // Runs even when Disabled, so a drag that is disabled midway does not leave the focus stuck.
  SetUnfocus(true);
  _isDragged = false;
}

}  // namespace nuvo
