#pragma once
// Component setters and adders on 3D vectors; each returns the changed copy.

#include "platform/base/Math.h"

namespace nuvo {

struct Vector3Ext {
  static platform::Vec2 ToVector2(platform::Vec3 v) { return {v.x, v.y}; }
  static platform::Vec3 SetX(platform::Vec3 v, float x) { return {x, v.y, v.z}; }
  static platform::Vec3 AddX(platform::Vec3 v, float x) { return {v.x + x, v.y, v.z}; }
  static platform::Vec3 SetY(platform::Vec3 v, float y) { return {v.x, y, v.z}; }
  static platform::Vec3 AddY(platform::Vec3 v, float y) { return {v.x, v.y + y, v.z}; }
  static platform::Vec3 SetZ(platform::Vec3 v, float z) { return {v.x, v.y, z}; }
  static platform::Vec3 AddZ(platform::Vec3 v, float z) { return {v.x, v.y, v.z + z}; }
};

}  // namespace nuvo
