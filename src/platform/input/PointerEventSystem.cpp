/*
 * Turns raw press, move and release events into handler calls on scene objects. Dispatch keeps one
 * record per pointer id; a press picks the object under the pointer and stores a reference to it,
 * and the moves and release that follow go to that object wherever the pointer is. Handlers may
 * destroy the object, so the reference is resolved again after they have run. AdvanceTime drives
 * the clock by which repeated presses are counted.
 */
#include "platform/input/PointerEventSystem.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {
// Calls method on every enabled I of target in component order. A handler may disable, destroy or
// deactivate what comes after it; that is asked again before each call.
template <class I>
void Deliver(SceneObject* target, const PointerEventData& data, void (I::*method)(const PointerEventData&)) {
  if (target == nullptr) return;
  for (I* handler : target->GetComponents<I>()) {
    // The enabled state belongs to Component, not to the handler interface, so the cast crosses
    // over to it; a handler that is no Component is skipped.
    const auto* c = dynamic_cast<const Component*>(handler);
    if (c == nullptr || !c->IsActiveAndEnabled() || target->IsDestroyed()) continue;
    (handler->*method)(data);
  }
}
}  // namespace

PointerEventSystem::ObjectRef PointerEventSystem::ObjectRef::Of(SceneObject* obj) {
  ObjectRef ref;
  if (obj == nullptr) return ref;
  ref.obj = obj;
  // One lifetime token is taken per handler. An object without handlers yields none, and Get then
  // returns nullptr for it.
  for (const PointerHandler* h : obj->GetComponents<PointerHandler>()) ref.life.push_back(h->PointerLife());
  return ref;
}

SceneObject* PointerEventSystem::ObjectRef::Get() const {
  if (obj == nullptr) return nullptr;
  // A handler that still lives proves its object does; the object itself may be freed already, so
  // it is not looked at before that.
  for (const auto& l : life) {
    if (!l.expired()) return obj->IsDestroyed() ? nullptr : obj;
  }
  return nullptr;
}

// Grows with pixel density: at 192 dpi the threshold is twice as many pixels as at 96.
float PointerEventSystem::DragThreshold() { return kDragThresholdAt96Dpi * Screen::Dpi() / 96.0F; }

void PointerEventSystem::AdvanceTime(float dt) {
  // A single NaN step would make _time NaN for good, and the multi-click comparison would then
  // fail on every press.
  if (std::isfinite(dt) && dt > 0.0F) _time += dt;
}

PointerEventSystem::Pointer& PointerEventSystem::FindOrAdd(int pointerId) {
  for (auto& p : _pointers)
    if (p->id == pointerId) return *p;
  // Each record has its own allocation, so a Pointer& in use stays valid when a new id makes the
  // vector grow.
  _pointers.push_back(std::make_unique<Pointer>());
  _pointers.back()->id = pointerId;
  return *_pointers.back();
}

const PointerEventSystem::Pointer* PointerEventSystem::Find(int pointerId) const {
  for (const auto& p : _pointers)
    if (p->id == pointerId) return p.get();
  return nullptr;
}

bool PointerEventSystem::IsPointerDown(int pointerId) const {
  const Pointer* p = Find(pointerId);
  return p != nullptr && p->down;
}

SceneObject* PointerEventSystem::PressedObject(int pointerId) const {
  const Pointer* p = Find(pointerId);
  return p != nullptr && p->down ? p->press.Get() : nullptr;
}

void PointerEventSystem::Dispatch(const InputEvent& event) {
  if (!std::isfinite(event.position.x) || !std::isfinite(event.position.y)) return;
  Pointer& p = FindOrAdd(event.pointerId);
  switch (event.phase) {
    case PointerPhase::Down:
      // A second Down without an Up first ends the earlier press at its last position, without a
      // click, so its handlers still get their up and end-drag.
      if (p.down) Release(p, p.position, false);
      Press(p, event.position);
      break;
    case PointerPhase::Move:
      if (p.down) Move(p, event.position);
      break;
    case PointerPhase::Up:
      if (p.down) Release(p, event.position, true);
      break;
  }
}

PointerEventData PointerEventSystem::Data(const Pointer& p, Vec2 delta, SceneObject* target) const {
  PointerEventData d;
  d.pointerId = p.id;
  d.position = p.position;
  d.delta = delta;
  d.pressPosition = p.pressPosition;
  d.pointerPress = target;
  d.dragging = p.dragging;
  d.clickCount = p.clickCount;
  return d;
}

void PointerEventSystem::Press(Pointer& p, Vec2 position) {
  p.down = true;
  p.dragging = false;
  p.position = position;
  p.pressPosition = position;
  SceneObject* target = PointerHitTester::HandlerTarget(_hitTester.Pick(position));
  p.press = ObjectRef::Of(target);
  // Each press is measured against the one before, not the first: presses on one object at 1.00,
  // 1.25 and 1.50 s count 1, 2, 3. A longer gap, another object or no object starts again at 1.
  const bool again = target != nullptr && p.lastPress.Get() == target && _time - p.lastPressTime <= kMultiClickSeconds;
  p.clickCount = again ? p.clickCount + 1 : 1;
  p.lastPress = p.press;
  p.lastPressTime = _time;
  Deliver(target, Data(p, {}, target), &IPointerDownHandler::OnPointerDown);
}

void PointerEventSystem::Move(Pointer& p, Vec2 position) {
  const Vec2 delta = position - p.position;
  if (delta == Vec2{}) return;
  p.position = position;
  SceneObject* target = p.press.Get();
  if (p.dragging) {
    Deliver(target, Data(p, delta, target), &IDragHandler::OnDrag);
  } else if (Vec2::Distance(position, p.pressPosition) > DragThreshold()) {
    // Set before Data runs, so begin-drag already reports dragging. The distance is taken from the
    // press position, so small steps add up, while delta holds the last step alone. Moving back
    // near the start does not end the drag.
    p.dragging = true;
    Deliver(target, Data(p, delta, target), &IBeginDragHandler::OnBeginDrag);
  }
}

void PointerEventSystem::Release(Pointer& p, Vec2 position, bool allowClick) {
  const Vec2 delta = position - p.position;
  p.position = position;
  SceneObject* target = p.press.Get();
  Deliver(target, Data(p, delta, target), &IPointerUpHandler::OnPointerUp);
  // The up handler may have destroyed the object, so it is looked up again before the click, and
  // once more before end-drag.
  target = p.press.Get();
  if (allowClick && target != nullptr && PointerHitTester::HandlerTarget(_hitTester.Pick(position)) == target)
    Deliver(target, Data(p, delta, target), &IPointerClickHandler::OnPointerClick);
  if (p.dragging) {
    target = p.press.Get();
    Deliver(target, Data(p, delta, target), &IEndDragHandler::OnEndDrag);
  }
  // Cleared last, so handlers called above still see the pointer as down and end-drag still
  // reports dragging as true.
  p.down = false;
  p.dragging = false;
  p.press = {};
}

}  // namespace platform
