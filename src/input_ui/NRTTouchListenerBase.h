#pragma once
// A component on a UI rectangle that listens to a touch surface and reports the touches that begin
// inside its own rectangle, and whether they end inside or outside it. A touch that begins outside is
// ignored, wherever it ends. While its object is inactive (itself or through a parent) it ignores the
// surface altogether and keeps its focus as it was.

#include "input_ui/Touch.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

namespace nuvo {

class NTouchSurface;

class NRTTouchListenerBase : public platform::Component {
 public:
  platform::Event<const Touch&> OnStartTouch;
  platform::Event<const Touch&> OnEndTouch;
  platform::Event<const Touch&> OnEndTouchInside;
  platform::Event<const Touch&> OnEndTouchOutside;

  // Listens to surface's touch starts and ends (replacing an earlier surface) and tests its own
  // rectangle through camera (nullptr: screen points are world points); finds its own and its
  // parent's UI rectangles.
  virtual void InitTouchListener(NTouchSurface& surface, platform::Camera* camera);
  // Whether the screen point (pixels, origin bottom-left) lies in its UI rectangle seen through the
  // camera; false without a rectangle.
  bool IsInside(platform::Vec2 screenPos) const;
  // A touch began inside and has not ended yet.
  bool IsFocus() const { return _isFocus; }

 protected:
  void OnDestroy() override;

  platform::Camera* _camera = nullptr;
  NTouchSurface* _touchSurface = nullptr;  // valid while that surface lives
  platform::RectTransform* _rt = nullptr;
  platform::RectTransform* _parent = nullptr;  // nullptr when the parent is no UI rectangle
  bool _isFocus = false;

 private:
  // Its object is active and neither is on its way out.
  bool Listening() const;
  void HandleStartTouch(const Touch& touch);
  void HandleEndTouch(const Touch& touch);

  platform::ScopedConnection _onStart;
  platform::ScopedConnection _onEnd;
};

}  // namespace nuvo
