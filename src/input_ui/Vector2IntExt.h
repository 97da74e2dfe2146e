#pragma once
// Component setters and adders on integer 2D vectors; each returns the changed copy.

#include "platform/base/Math.h"

namespace nuvo {

struct Vector2IntExt {
  static platform::Vec2 ToVector2(platform::Vec2Int v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
  static platform::Vec2Int SetX(platform::Vec2Int v, int x) { return {x, v.y}; }
  static platform::Vec2Int AddX(platform::Vec2Int v, int x) { return {v.x + x, v.y}; }
  static platform::Vec2Int SetY(platform::Vec2Int v, int y) { return {v.x, y}; }
  static platform::Vec2Int AddY(platform::Vec2Int v, int y) { return {v.x, v.y + y}; }
  // x and y exchanged.
  static platform::Vec2Int Flip(platform::Vec2Int v) { return {v.y, v.x}; }
};

}  // namespace nuvo
