/*
 * Builds short-hands on the transform's own getters and setters, which take whole vectors: a call
 * that changes one component reads the current vector, replaces that part and writes it all back.
 * Scale changes all pass through SetScale(Vec2), which is where z is kept. Each call acts at once,
 * so in a chain the next one sees the result of the one before.
 */
#include "input_ui/TransformExt.h"

namespace nuvo {

using platform::Transform;
using platform::Vec2;
using platform::Vec3;

Transform& TransformExt::SetWorldPos(Transform& t, Vec2 p) {
  t.SetPosition({p.x, p.y, t.Position().z});
  return t;
}
Transform& TransformExt::SetWorldPos(Transform& t, Vec3 p) {
  t.SetPosition(p);
  return t;
}
// Building a Vec2 selects the overload that keeps z.
Transform& TransformExt::SetWorldPos(Transform& t, float x, float y) { return SetWorldPos(t, Vec2{x, y}); }
Transform& TransformExt::SetWorldPos(Transform& t, const Transform& other) { return SetWorldPos(t, other.Position()); }
// The zero keeps z in the sum: (1, 2, 5) plus (3, 4) gives (4, 6, 5).
Transform& TransformExt::AddWorldPos(Transform& t, Vec2 d) { return SetWorldPos(t, t.Position() + Vec3{d.x, d.y, 0}); }
Transform& TransformExt::AddWorldPos(Transform& t, Vec3 d) { return SetWorldPos(t, t.Position() + d); }

Transform& TransformExt::SetLocalPos(Transform& t, Vec2 p) {
  t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
  return t;
}
Transform& TransformExt::SetLocalPos(Transform& t, float x, float y) { return SetLocalPos(t, Vec2{x, y}); }
Transform& TransformExt::SetLocalX(Transform& t, float x) {
  Vec3 p = t.LocalPosition();
  p.x = x;
  t.SetLocalPosition(p);
  return t;
}
Transform& TransformExt::SetLocalY(Transform& t, float y) {
  Vec3 p = t.LocalPosition();
  p.y = y;
  t.SetLocalPosition(p);
  return t;
}
Transform& TransformExt::SetWorldX(Transform& t, float x) {
  Vec3 p = t.Position();
  p.x = x;
  return SetWorldPos(t, p);
}
Transform& TransformExt::AddWorldX(Transform& t, float dx) { return SetWorldX(t, t.Position().x + dx); }
Transform& TransformExt::SetWorldY(Transform& t, float y) {
  Vec3 p = t.Position();
  p.y = y;
  return SetWorldPos(t, p);
}
Transform& TransformExt::AddWorldY(Transform& t, float dy) { return SetWorldY(t, t.Position().y + dy); }

Transform& TransformExt::SetScale(Transform& t, Vec2 s) {
  t.SetLocalScale({s.x, s.y, t.LocalScale().z});
  return t;
}
Transform& TransformExt::SetScale(Transform& t, float s) { return SetScale(t, Vec2{s, s}); }
Transform& TransformExt::SetScaleX(Transform& t, float x) { return SetScale(t, Vec2{x, t.LocalScale().y}); }
Transform& TransformExt::SetScaleY(Transform& t, float y) { return SetScale(t, Vec2{t.LocalScale().x, y}); }
Transform& TransformExt::AddScale(Transform& t, float d) {
  const Vec3 s = t.LocalScale();
  return SetScale(t, Vec2{s.x + d, s.y + d});
}

Transform& TransformExt::SetRotation(Transform& t, float degrees) {
  t.SetRotation(degrees);
  return t;
}
Transform& TransformExt::AddRotation(Transform& t, float degrees) { return SetRotation(t, t.Rotation() + degrees); }
// Only the sign changes, so a scale of 2 becomes -2 and a second call restores it; a zero scale
// shows no flip.
Transform& TransformExt::FlipX(Transform& t) { return SetScaleX(t, -t.LocalScale().x); }
Transform& TransformExt::FlipY(Transform& t) { return SetScaleY(t, -t.LocalScale().y); }

}  // namespace nuvo
