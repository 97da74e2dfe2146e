/*
 * Narrows a touch surface's start and end events to those that concern one UI rectangle.
 * InitTouchListener has to run first, as it finds the rectangle and subscribes the handlers. A
 * start then sets _isFocus by hit test, and the matching end reads that flag to choose its events
 * before clearing it.
 */
#include "input_ui/NRTTouchListenerBase.h"

#include "input_ui/NTouchSurface.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace nuvo {

void NRTTouchListenerBase::InitTouchListener(NTouchSurface& surface, platform::Camera* camera) {
  _touchSurface = &surface;
  _camera = camera;
  _rt = Owner().GetComponent<platform::RectTransform>();
  const platform::SceneObject* parent = Owner().Parent();
  _parent = parent != nullptr ? parent->GetComponent<platform::RectTransform>() : nullptr;
  _onStart = surface.OnStartTouch.Add([this](const Touch& t) { HandleStartTouch(t); });
  _onEnd = surface.OnEndTouch.Add([this](const Touch& t) { HandleEndTouch(t); });
}

bool NRTTouchListenerBase::IsInside(platform::Vec2 screenPos) const {
  return _rt != nullptr && platform::RectTransformUtility::RectangleContainsScreenPoint(*_rt, screenPos, _camera);
}

bool NRTTouchListenerBase::Listening() const {
  return Owner().ActiveInHierarchy() && !IsDestroyed() && !Owner().IsDestroyed();
}

void NRTTouchListenerBase::OnDestroy() {
  // The handlers capture a raw this, so they are cut here; otherwise a surface that outlives the
  // component would call into a destroyed object.
  _onStart.Disconnect();
  _onEnd.Disconnect();
}

void NRTTouchListenerBase::HandleStartTouch(const Touch& touch) {
  if (!Listening()) return;
  _isFocus = IsInside(touch.ScreenPos());
  if (_isFocus) OnStartTouch.Invoke(touch);
}

void NRTTouchListenerBase::HandleEndTouch(const Touch& touch) {
  if (!Listening()) return;
  if (_isFocus) {
    // The general event comes before the inside or outside one. The flag is cleared after them, so
    // handlers still see IsFocus() as true.
    OnEndTouch.Invoke(touch);
    if (IsInside(touch.ScreenPos())) {
      OnEndTouchInside.Invoke(touch);
    } else {
      OnEndTouchOutside.Invoke(touch);
    }
  }
  _isFocus = false;
}

}  // namespace nuvo
