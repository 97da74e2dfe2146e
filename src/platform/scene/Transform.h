#pragma once
// Where a scene object stands: a local position, rotation and scale relative to its parent. World
// units, y up; rotation in degrees about the screen axis (z), counter-clockwise. Children inherit the
// parent's full 2D affine placement (scale, then rotation, then translation); z adds up.

#include "platform/base/Math.h"

namespace platform {

class SceneObject;

// A 2D affine placement: p' = (a*x + c*y + tx, b*x + d*y + ty), z' = z + tz.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

  Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2D operator*(const Affine2D& o) const;  // this applied after o
  Affine2D Inverse() const;
};

class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Owner() const { return _owner; }
  Transform* Parent() const;

  Vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 p) { _localPosition = p; }
  float LocalRotation() const { return _localRotation; }  // degrees
  void SetLocalRotation(float degrees) { _localRotation = degrees; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec3 s) { _localScale = s; }

  Vec3 Position() const;  // world
  void SetPosition(Vec3 world);
  float Rotation() const;  // world, degrees: the sum of the rotations up the chain
  void SetRotation(float worldDegrees);
  Vec3 LossyScale() const;  // world scale, the product of the scales up the chain

  Affine2D LocalMatrix() const;
  Affine2D WorldMatrix() const;

  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }

 private:
  SceneObject& _owner;
  Vec3 _localPosition;
  float _localRotation = 0.0F;
  Vec3 _localScale{1, 1, 1};
};

}  // namespace platform
