#pragma once
// Tap, swipe and press callbacks for one scene object, relayed from its pointer-event hub (found on
// the object or added to it). It applies no thresholds: what is a click and when a drag begins is the
// pointer-event system's decision. A click that arrives while a swipe is open is not a tap.
//
// A plain object owned by whoever uses it; it registers its own methods on the hub and removes them
// when it dies, so it cannot be copied or moved. The owner calls UpdateHandler(dt) every frame.

#include <memory>

#include "core/LifeToken.h"
#include "input_ui/GestureCallbacks.h"
#include "platform/input/PointerEventData.h"

namespace platform {
class PointerEventHub;
class SceneObject;
}  // namespace platform

namespace nuvo {

class CGestureHandler {
 public:
  // Takes obj's pointer-event hub, adding one when it has none.
  explicit CGestureHandler(platform::SceneObject& obj);
  ~CGestureHandler();
  CGestureHandler(const CGestureHandler&) = delete;
  CGestureHandler& operator=(const CGestureHandler&) = delete;

  // Registers for clicks (taps); again is harmless. Returns this handler.
  CGestureHandler& SetTappable();
  // Registers for begin-drag, drag and end-drag (swipes); again is harmless. Returns this handler.
  CGestureHandler& SetDraggable();
  // Registers for pointer-down and pointer-up (presses); again is harmless. Returns this handler.
  CGestureHandler& SetPressable();
  // Advances the press time by dt seconds while the pointer is down, telling OnPressingListeners.
  void UpdateHandler(float dt);

  // The hub it listens to; nullptr once the hub's object has gone.
  platform::PointerEventHub* Hub() const;
  bool IsSwiping() const { return m_isSwiping; }
  bool IsDown() const { return m_onDown; }
  // Seconds the current press has been held.
  float PressTime() const { return m_pressTime; }

  OnTap OnTapListeners;
  OnStartSwipe OnStartSwipeListeners;
  OnSwiping OnSwipingListeners;
  OnEndSwipe OnEndSwipeListeners;
  OnStartPress OnStartPressListeners;
  OnPressing OnPressingListeners;
  OnEndPress OnEndPressListeners;

 private:
  void OnClick(const platform::PointerEventData& e);
  void OnBeginDrag(const platform::PointerEventData& e);
  void OnDrag(const platform::PointerEventData& e);
  void OnEndDrag(const platform::PointerEventData& e);
  void OnPointerDown(const platform::PointerEventData& e);
  void OnPointerUp(const platform::PointerEventData& e);

  platform::PointerEventHub* _hub = nullptr;
  std::weak_ptr<const char> _hubLife;
  LifeToken _life;  // a swipe listener may destroy this handler; the end of a swipe checks
  bool m_isSwiping = false;
  bool m_onDown = false;
  float m_pressTime = 0.0F;
};

}  // namespace nuvo
