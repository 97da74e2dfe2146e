#pragma once
// What a pointer handler is told about one pointer event. Positions are screen pixels, origin at the
// bottom-left corner, y up.

#include "platform/base/Math.h"

namespace platform {

class SceneObject;

struct PointerEventData {
  int pointerId = 0;                    // see InputEvent: mouse buttons negative, touches from 0
  Vec2 position;                        // where the pointer is now
  Vec2 delta;                           // movement since the previous event of the same pointer; zero on a press
  Vec2 pressPosition;                   // where the pointer came down
  SceneObject* pointerPress = nullptr;  // the object that took the press (nullptr: none); valid during the call
  bool dragging = false;                // true from begin-drag up to and including end-drag
  int clickCount = 0;                   // presses in a row on the same object, each within 0.3 s of the previous
};

}  // namespace platform
