/*
 * Turns pointer callbacks into touch events and keeps the latest press or release per pointer id
 * in _touches. Moves are reported only for ids found there and leave the stored touch unchanged;
 * the end of a drag removes the entry.
 */
#include "input_ui/NTouchSurface.h"

namespace nuvo {

const Touch* NTouchSurface::FindTouch(int pointerId) const {
  const auto it = _touches.find(pointerId);
  // Points into the map, so callers must not keep it past the OnEndDrag that erases the entry.
  return it != _touches.end() ? &it->second : nullptr;
}

void NTouchSurface::OnPointerDown(const platform::PointerEventData& eventData) {
  const Touch touch(eventData);
  // Stored before the event, so a handler can already find this touch through FindTouch.
  _touches[eventData.pointerId] = touch;
  OnStartTouch.Invoke(touch);
}

void NTouchSurface::OnPointerUp(const platform::PointerEventData& eventData) {
  const Touch touch(eventData);
  _touches[eventData.pointerId] = touch;
  OnEndTouch.Invoke(touch);
}

void NTouchSurface::OnBeginDrag(const platform::PointerEventData& eventData) { Moving(eventData); }

void NTouchSurface::OnDrag(const platform::PointerEventData& eventData) { Moving(eventData); }

void NTouchSurface::OnEndDrag(const platform::PointerEventData& eventData) { _touches.erase(eventData.pointerId); }

void NTouchSurface::Moving(const platform::PointerEventData& eventData) {
  if (!_touches.contains(eventData.pointerId)) return;
  const Touch touch(eventData);
  OnMovingTouch.Invoke(touch);
}

}  // namespace nuvo
