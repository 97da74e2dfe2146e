#pragma once
// Turns the raw pointer events of a frame into calls on the pointer handlers of scene objects.
//
// Per pointer: a press goes to the topmost object under it (see PointerHitTester), or rather to that
// object's nearest ancestor-or-self with an enabled handler, which then owns the press. Release,
// begin-drag, drag and end-drag go to that object wherever the pointer is; a click follows the release
// when the pointer is released over the same object. A drag begins on the first move that takes the
// pointer more than DragThreshold() pixels from where it came down; that move is reported as the
// begin-drag, and later moves as drags. On release the order is up, click, end-drag. Only enabled
// handlers on active objects are called, in the order their components were added; an object that is
// destroyed while it owns a press simply receives nothing more. A press on a pointer that is already
// down (its release was lost) first finishes the old press with an up and, if dragging, an end-drag.
// Moves of a pointer that is not down (the mouse hovering) are not reported.

#include <memory>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHitTester.h"

namespace platform {

class SceneManager;
class SceneObject;

class PointerEventSystem {
 public:
  // Pixels the pointer must travel from its press before a drag begins, at 96 dpi.
  static constexpr float kDragThresholdAt96Dpi = 10.0F;
  // Seconds between presses on the same object that still count as one multi-click (clickCount).
  static constexpr float kMultiClickSeconds = 0.3F;

  explicit PointerEventSystem(SceneManager& scenes) : _hitTester(scenes) {}

  // The drag threshold in screen pixels: kDragThresholdAt96Dpi scaled by the screen's dpi / 96, so a
  // finger travels the same physical distance (about 2.6 mm) on every screen.
  static float DragThreshold();

  // Delivers one raw event now. Events of one frame must be delivered oldest first.
  void Dispatch(const InputEvent& event);
  // Advances the clock that multi-clicks are timed by; seconds.
  void AdvanceTime(float dt);

  // Whether the pointer is down.
  bool IsPointerDown(int pointerId) const;
  // The live object that owns the pointer's press; nullptr when up, when the press hit nothing, or
  // when that object has gone.
  SceneObject* PressedObject(int pointerId) const;
  // Forgets every pointer without telling anyone (a scene reset in tests).
  void Reset() { _pointers.clear(); }

  PointerHitTester& HitTester() { return _hitTester; }

 private:
  // A scene object remembered across frames: valid while any of its handlers lived on.
  struct ObjectRef {
    SceneObject* obj = nullptr;
    std::vector<std::weak_ptr<const char>> life;
    static ObjectRef Of(SceneObject* obj);
    // The object while it lives and is not being destroyed; nullptr otherwise.
    SceneObject* Get() const;
  };
  struct Pointer {
    int id = 0;
    bool down = false;
    bool dragging = false;
    Vec2 position;
    Vec2 pressPosition;
    ObjectRef press;
    int clickCount = 0;
    ObjectRef lastPress;
    double lastPressTime = 0.0;
  };

  Pointer& FindOrAdd(int pointerId);
  const Pointer* Find(int pointerId) const;
  void Press(Pointer& p, Vec2 position);
  void Move(Pointer& p, Vec2 position);
  void Release(Pointer& p, Vec2 position, bool allowClick);
  PointerEventData Data(const Pointer& p, Vec2 delta, SceneObject* target) const;

  PointerHitTester _hitTester;
  std::vector<std::unique_ptr<Pointer>> _pointers;  // by pointer: a handler may add one while another is in use
  double _time = 0.0;
};

}  // namespace platform
