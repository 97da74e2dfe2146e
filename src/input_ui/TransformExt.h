#pragma once
// Short-hands on transforms. Setters return the transform; 2D setters keep z and every component
// they do not name. Positions are world or local as named; scales are local; rotation is the world
// rotation about the screen axis, in degrees.

#include "platform/base/Math.h"
#include "platform/scene/Transform.h"

namespace nuvo {

struct TransformExt {
  static platform::Transform& SetWorldPos(platform::Transform& t, platform::Vec2 p);
  static platform::Transform& SetWorldPos(platform::Transform& t, platform::Vec3 p);
  static platform::Transform& SetWorldPos(platform::Transform& t, float x, float y);
  // Takes other's world position, z included.
  static platform::Transform& SetWorldPos(platform::Transform& t, const platform::Transform& other);
  static platform::Transform& AddWorldPos(platform::Transform& t, platform::Vec2 d);
  static platform::Transform& AddWorldPos(platform::Transform& t, platform::Vec3 d);
  static platform::Transform& SetLocalPos(platform::Transform& t, platform::Vec2 p);
  static platform::Transform& SetLocalPos(platform::Transform& t, float x, float y);
  static platform::Transform& SetLocalX(platform::Transform& t, float x);
  static float LocalX(const platform::Transform& t) { return t.LocalPosition().x; }
  static platform::Transform& SetLocalY(platform::Transform& t, float y);
  static float LocalY(const platform::Transform& t) { return t.LocalPosition().y; }
  static platform::Transform& SetWorldX(platform::Transform& t, float x);
  static float WorldX(const platform::Transform& t) { return t.Position().x; }
  static platform::Transform& AddWorldX(platform::Transform& t, float dx);
  static platform::Transform& SetWorldY(platform::Transform& t, float y);
  static float WorldY(const platform::Transform& t) { return t.Position().y; }
  static platform::Transform& AddWorldY(platform::Transform& t, float dy);

  static platform::Transform& SetScale(platform::Transform& t, platform::Vec2 s);
  // s for both x and y.
  static platform::Transform& SetScale(platform::Transform& t, float s);
  static platform::Transform& SetScaleX(platform::Transform& t, float x);
  static platform::Transform& SetScaleY(platform::Transform& t, float y);
  // Adds d to the x and y scale.
  static platform::Transform& AddScale(platform::Transform& t, float d);

  static float Rotation(const platform::Transform& t) { return t.Rotation(); }
  static platform::Transform& SetRotation(platform::Transform& t, float degrees);
  static platform::Transform& AddRotation(platform::Transform& t, float degrees);
  // Negates the x (or y) scale.
  static platform::Transform& FlipX(platform::Transform& t);
  static platform::Transform& FlipY(platform::Transform& t);
};

}  // namespace nuvo
