/*
 * Derives world placement by walking up the parent chain on each call. Nothing is cached, so a
 * moved parent shows in its children at once, at the cost of one step per ancestor. The world
 * setters turn their argument into a local value using the parent's current placement.
 */
#include "platform/scene/Transform.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace platform {

Affine2D Affine2D::operator*(const Affine2D& o) const {
  Affine2D r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  r.tz = o.tz + tz;
  return r;
}

Affine2D Affine2D::Inverse() const {
  const float det = a * d - b * c;
  if (det == 0.0F) return {0, 0, 0, 0, -tx, -ty, -tz};  // a zero scale collapses the plane; keep finite
  const float inv = 1.0F / det;
  Affine2D r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Undoes the translation along the inverted axes. With scale 2 and tx 10, r.a is 0.5 and r.tx is
  // -5, so 14 maps back to 2.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.tz = -tz;
  return r;
}

Transform* Transform::Parent() const {
  SceneObject* p = _owner.Parent();
  return p != nullptr ? &p->GetTransform() : nullptr;
}

Affine2D Transform::LocalMatrix() const {
  const float rad = _localRotation * kDeg2Rad;
  const float cs = std::cos(rad);
  const float sn = std::sin(rad);
  return {cs * _localScale.x, sn * _localScale.x, -sn * _localScale.y, cs * _localScale.y,
          _localPosition.x, _localPosition.y, _localPosition.z};
}

Affine2D Transform::WorldMatrix() const {
  Affine2D m = LocalMatrix();
  // Ancestors multiply from the left, so a point meets its own matrix first and the root's last.
  for (const Transform* p = Parent(); p != nullptr; p = p->Parent()) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Transform::Position() const {
  const Transform* p = Parent();
  return p != nullptr ? p->WorldMatrix().Apply(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = Parent();
  _localPosition = p != nullptr ? p->WorldMatrix().Inverse().Apply(world) : world;
}

float Transform::Rotation() const {
  float r = _localRotation;
  for (const Transform* p = Parent(); p != nullptr; p = p->Parent()) r += p->_localRotation;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  const Transform* p = Parent();
  // Under a parent at 30 degrees, a world 90 is stored as 60; nothing is wrapped to a full turn.
  _localRotation = worldDegrees - (p != nullptr ? p->Rotation() : 0.0F);
}

// Multiplies axis by axis and ignores rotation, so a turned child of an unevenly scaled parent
// gets values that differ from the stretch in WorldMatrix.
Vec3 Transform::LossyScale() const {
  Vec3 s = _localScale;
  for (const Transform* p = Parent(); p != nullptr; p = p->Parent()) {
    s.x *= p->_localScale.x;
    s.y *= p->_localScale.y;
    s.z *= p->_localScale.z;
  }
  return s;
}

}  // namespace platform
