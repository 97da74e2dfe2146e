#pragma once
// One raw pointer event as a backend reports it: a press, a move or a release of one pointer at a
// screen position. Pointer ids: the mouse buttons are kMouseLeft (-1, the mouse pointer),
// kMouseRight (-2) and kMouseMiddle (-3); touches are small integers from 0, the lowest free one
// taken when a finger comes down, so a second finger is 1 while the first stays down.

#include "platform/base/Math.h"

namespace platform {

enum class PointerPhase { Down, Move, Up };

inline constexpr int kMouseLeft = -1;
inline constexpr int kMouseRight = -2;
inline constexpr int kMouseMiddle = -3;

struct InputEvent {
  PointerPhase phase = PointerPhase::Move;
  int pointerId = kMouseLeft;
  Vec2 position;  // screen pixels, origin at the bottom-left corner, y up (as Camera counts them)
};

}  // namespace platform
