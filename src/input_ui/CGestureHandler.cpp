/*
 * Relays pointer events from a scene object's hub to lists of listeners. The Set methods choose
 * which events are registered, the private handlers pass them on as taps, swipes or presses, and
 * UpdateHandler adds up time between pointer-down and pointer-up. The drag handlers and the click
 * handler share the swipe flag, which is how a click is kept from counting as a tap. After
 * construction the hub is reached through Hub(), since it may die before this object.
 */
#include "input_ui/CGestureHandler.h"

#include "input_ui/PointerTriggerExt.h"
#include "platform/input/PointerEventHub.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

using platform::PointerEventKind;

CGestureHandler::CGestureHandler(platform::SceneObject& obj) {
  _hub = obj.GetComponent<platform::PointerEventHub>();
  if (_hub == nullptr) _hub = &obj.AddComponent<platform::PointerEventHub>();
  // Lets Hub() learn that the hub has gone without touching the raw pointer.
  _hubLife = _hub->PointerLife();
}

// Removes all six methods, whichever Set methods were called. Each pairs with the event kind it
// was added under; one left behind would have a living hub call a destroyed object.
CGestureHandler::~CGestureHandler() {
  platform::PointerEventHub* hub = Hub();
  if (hub == nullptr) return;
  PointerTriggerExt::RemoveEventTriggerListener<&CGestureHandler::OnClick>(*hub, PointerEventKind::PointerClick, *this);
  PointerTriggerExt::RemoveEventTriggerListener<&CGestureHandler::OnBeginDrag>(*hub, PointerEventKind::BeginDrag,
                                                                               *this);
  PointerTriggerExt::RemoveEventTriggerListener<&CGestureHandler::OnDrag>(*hub, PointerEventKind::Drag, *this);
  PointerTriggerExt::RemoveEventTriggerListener<&CGestureHandler::OnEndDrag>(*hub, PointerEventKind::EndDrag, *this);
  PointerTriggerExt::RemoveEventTriggerListener<&CGestureHandler::OnPointerDown>(*hub, PointerEventKind::PointerDown,
                                                                                 *this);
  PointerTriggerExt::RemoveEventTriggerListener<&CGestureHandler::OnPointerUp>(*hub, PointerEventKind::PointerUp,
                                                                               *this);
}

platform::PointerEventHub* CGestureHandler::Hub() const { return _hubLife.expired() ? nullptr : _hub; }

CGestureHandler& CGestureHandler::SetTappable() {
  if (platform::PointerEventHub* hub = Hub())
    PointerTriggerExt::AddEventTriggerListener<&CGestureHandler::OnClick>(*hub, PointerEventKind::PointerClick, *this);
  return *this;
}

CGestureHandler& CGestureHandler::SetDraggable() {
  if (platform::PointerEventHub* hub = Hub()) {
    PointerTriggerExt::AddEventTriggerListener<&CGestureHandler::OnBeginDrag>(*hub, PointerEventKind::BeginDrag, *this);
    PointerTriggerExt::AddEventTriggerListener<&CGestureHandler::OnDrag>(*hub, PointerEventKind::Drag, *this);
    PointerTriggerExt::AddEventTriggerListener<&CGestureHandler::OnEndDrag>(*hub, PointerEventKind::EndDrag, *this);
  }
  return *this;
}

CGestureHandler& CGestureHandler::SetPressable() {
  if (platform::PointerEventHub* hub = Hub()) {
    PointerTriggerExt::AddEventTriggerListener<&CGestureHandler::OnPointerUp>(*hub, PointerEventKind::PointerUp, *this);
    PointerTriggerExt::AddEventTriggerListener<&CGestureHandler::OnPointerDown>(*hub, PointerEventKind::PointerDown,
                                                                                *this);
  }
  return *this;
}

void CGestureHandler::UpdateHandler(float dt) {
  if (!m_onDown) return;
  // Added before the listeners run, so PressTime() already includes this dt when they read it.
  m_pressTime += dt;
  OnPressingListeners.Invoke(dt);
}

void CGestureHandler::OnClick(const platform::PointerEventData& e) {
  if (m_isSwiping) return;
  OnTapListeners.Invoke(e.position);
}

void CGestureHandler::OnBeginDrag(const platform::PointerEventData& e) {
  // Raised before the listeners run, so IsSwiping() is already true for them.
  m_isSwiping = true;
  OnStartSwipeListeners.Invoke(SwipeEventData(e.delta, e.position));
}

void CGestureHandler::OnDrag(const platform::PointerEventData& e) {
  OnSwipingListeners.Invoke(SwipeEventData(e.delta, e.position));
}

void CGestureHandler::OnEndDrag(const platform::PointerEventData& e) {
  // Taken before the call, because a member cannot be read once a listener has destroyed this
  // handler. The swipe flag stays up until the end listeners have returned.
  const auto alive = _life.Watch();
  OnEndSwipeListeners.Invoke(SwipeEventData(e.delta, e.position));
  if (!alive.expired()) m_isSwiping = false;
}

void CGestureHandler::OnPointerDown(const platform::PointerEventData& /*e*/) {
  m_onDown = true;
  OnStartPressListeners.Invoke();
}

void CGestureHandler::OnPointerUp(const platform::PointerEventData& /*e*/) {
  m_onDown = false;
  // Every release ends its press: a press made while nobody listened must not be added to the next.
  const float total = m_pressTime;
  // Cleared before the listeners run: after two updates of 0.25 s they receive 0.5 while
  // PressTime() already reads 0.
  m_pressTime = 0.0F;
  OnEndPressListeners.Invoke(total);
}

}  // namespace nuvo
