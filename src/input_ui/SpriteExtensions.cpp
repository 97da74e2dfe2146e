/*
 * Places, tests and restyles sprites through their renderer, with no state of its own. Placement
 * goes to the owning object's transform, mostly by way of TransformExt, while colour, picture and
 * sorting order are written straight into the renderer's fields. Size and the overlap tests read
 * the renderer's world bounds. The four edge positions combine that size with the camera's view
 * rectangle and only return a point, so the caller has to apply it, for example with SetWorldPos.
 */
#include "input_ui/SpriteExtensions.h"

#include <cmath>

#include "input_ui/BoundsExtensions.h"
#include "input_ui/TransformExt.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

using platform::Vec2;
using platform::Vec3;
using SR = platform::SpriteRenderer;

namespace {
// Values close to zero are caught first, so rounding noise such as a tiny negative coordinate does
// not come out as -1.
float Sign(float v) {
  if (platform::Approximately(v, 0.0F)) return 0.0F;
  return v < 0.0F ? -1.0F : 1.0F;
}
}  // namespace

platform::Bounds SpriteExtensions::MaxBounds(const std::vector<SR*>& sprites) {
  bool any = false;
  platform::Bounds all;
  for (const SR* sr : sprites) {
    if (sr == nullptr) continue;
    // The first sprite's bounds replace the default box instead of growing it, or the origin would
    // be included: sprites spanning x 5 to 6 and 8 to 9 must give 5 to 9, not 0 to 9.
    if (!any) {
      all = sr->Bounds();
      any = true;
    } else {
      all.Encapsulate(sr->Bounds());
    }
  }
  return all;
}

SR& SpriteExtensions::AnchorToCamera(SR& sr, const platform::Camera& camera, Vec2 viewportAnchor) {
  const Vec3 p = camera.ViewportToWorldPoint({viewportAnchor.x, viewportAnchor.y, 0.0F});
  // Passing only x and y picks the Vec2 overload, so the depth of the converted point never
  // reaches the sprite.
  return SetWorldPos(sr, p.XY());
}

Vec3 SpriteExtensions::MidLeftCameraPos(const SR& sr, const platform::Camera& camera) {
  const platform::Rect view = camera.ViewRect();
  // With the view's left edge at x = -5 and a sprite 2 wide this gives x = -6; if the bounds are
  // centred on the sprite's position, its right edge then just meets the view.
  return {view.x - Size(sr).x / 2, view.Center().y, sr.GetTransform().Position().z};
}

Vec3 SpriteExtensions::TopCenterCameraPos(const SR& sr, const platform::Camera& camera) {
  const platform::Rect view = camera.ViewRect();
  return {view.Center().x, view.yMax() + Size(sr).y / 2, sr.GetTransform().Position().z};
}

Vec3 SpriteExtensions::BottomCenterCameraPos(const SR& sr, const platform::Camera& camera) {
  const platform::Rect view = camera.ViewRect();
  return {view.Center().x, view.y - Size(sr).y / 2, sr.GetTransform().Position().z};
}

Vec3 SpriteExtensions::MidRightCameraPos(const SR& sr, const platform::Camera& camera) {
  const platform::Rect view = camera.ViewRect();
  return {view.xMax() + Size(sr).x / 2, view.Center().y, sr.GetTransform().Position().z};
}

Vec2 SpriteExtensions::SignedPos(const SR& sr) {
  const Vec3 p = sr.GetTransform().Position();
  return {Sign(p.x), Sign(p.y)};
}

bool SpriteExtensions::IsVisibleFrom(const SR& sr, const platform::Camera& camera) {
  return BoundsExtensions::IsVisibleFrom(sr.Bounds(), camera);
}

bool SpriteExtensions::Intersects(const SR& a, const SR& b) { return a.Bounds().Intersects(b.Bounds()); }

bool SpriteExtensions::Contains(const SR& sr, Vec2 point) {
  const platform::Bounds b = sr.Bounds();
  // Taking z from the bounds' own centre makes the outcome depend on x and y alone.
  return b.Contains({point.x, point.y, b.center.z});
}

bool SpriteExtensions::Contains(const std::vector<SR*>& sprites, Vec2 point, bool activeOnly) {
  for (const SR* sr : sprites) {
    if (sr == nullptr) continue;
    // Two switches count here: the renderer's own Enabled and the active state of its object
    // together with that object's parents.
    if (activeOnly && !(sr->Enabled() && sr->Owner().ActiveInHierarchy())) continue;
    if (Contains(*sr, point)) return true;
  }
  return false;
}

SR* SpriteExtensions::SetSprite(SR* sr, platform::SpritePtr sprite) {
  // A null sprite leaves the present picture in place, so this call cannot be used to clear a
  // renderer.
  if (sr != nullptr && sprite) sr->sprite = std::move(sprite);
  return sr;
}

SR& SpriteExtensions::SetAlpha(SR& sr, float a) {
  sr.color.a = platform::Clamp01(a);
  return sr;
}
SR& SpriteExtensions::AddAlpha(SR& sr, float d) { return SetAlpha(sr, sr.color.a + d); }
SR& SpriteExtensions::SetColor(SR& sr, platform::Color c) {
  sr.color = c;
  return sr;
}

Vec2 SpriteExtensions::Scale(const SR& sr) { return sr.GetTransform().LocalScale().XY(); }
SR& SpriteExtensions::SetScale(SR& sr, Vec2 s) {
  TransformExt::SetScale(sr.GetTransform(), s);
  return sr;
}
SR& SpriteExtensions::SetScale(SR& sr, float s) { return SetScale(sr, Vec2{s, s}); }
SR& SpriteExtensions::AddScale(SR& sr, float d) {
  TransformExt::AddScale(sr.GetTransform(), d);
  return sr;
}
float SpriteExtensions::Rotation(const SR& sr) { return sr.GetTransform().Rotation(); }
SR& SpriteExtensions::SetRotation(SR& sr, float degrees) {
  sr.GetTransform().SetRotation(degrees);
  return sr;
}
SR& SpriteExtensions::AddRotation(SR& sr, float degrees) { return SetRotation(sr, Rotation(sr) + degrees); }

SR& SpriteExtensions::SetWorldPos(SR& sr, Vec2 p) {
  TransformExt::SetWorldPos(sr.GetTransform(), p);
  return sr;
}
SR& SpriteExtensions::SetWorldPos(SR& sr, Vec3 p) {
  TransformExt::SetWorldPos(sr.GetTransform(), p);
  return sr;
}
SR& SpriteExtensions::SetLocalPos(SR& sr, Vec2 p) {
  TransformExt::SetLocalPos(sr.GetTransform(), p);
  return sr;
}
SR& SpriteExtensions::AddWorldPos(SR& sr, Vec2 d) {
  TransformExt::AddWorldPos(sr.GetTransform(), d);
  return sr;
}
SR& SpriteExtensions::SetWorldX(SR& sr, float x) {
  TransformExt::SetWorldX(sr.GetTransform(), x);
  return sr;
}
float SpriteExtensions::WorldX(const SR& sr) { return sr.GetTransform().Position().x; }
SR& SpriteExtensions::SetLocalX(SR& sr, float x) {
  TransformExt::SetLocalX(sr.GetTransform(), x);
  return sr;
}
float SpriteExtensions::LocalX(const SR& sr) { return sr.GetTransform().LocalPosition().x; }
SR& SpriteExtensions::SetWorldY(SR& sr, float y) {
  TransformExt::SetWorldY(sr.GetTransform(), y);
  return sr;
}
float SpriteExtensions::WorldY(const SR& sr) { return sr.GetTransform().Position().y; }
SR& SpriteExtensions::SetLocalY(SR& sr, float y) {
  TransformExt::SetLocalY(sr.GetTransform(), y);
  return sr;
}
float SpriteExtensions::LocalY(const SR& sr) { return sr.GetTransform().LocalPosition().y; }
SR& SpriteExtensions::SetParent(SR& sr, platform::SceneObject* parent, bool worldPositionStays) {
  sr.Owner().SetParent(parent, worldPositionStays);
  return sr;
}
SR& SpriteExtensions::SetSortingOrder(SR& sr, int order) {
  sr.sortingOrder = order;
  return sr;
}

Vec2 SpriteExtensions::Size(const SR& sr) { return sr.Bounds().Size().XY(); }

// The angle is measured from the +x axis, so an offset of 0 suits a picture that faces right. For
// a target straight above, atan2 gives 90 degrees; a picture drawn facing up needs an offset of
// -90 and ends at rotation 0. A target at the sprite's own position gives a direction of 0,
// leaving just angleOffset.
SR& SpriteExtensions::LookAt(SR& sr, Vec2 worldPos, float angleOffset) {
  const Vec2 d = worldPos - sr.GetTransform().Position().XY();
  return SetRotation(sr, std::atan2(d.y, d.x) * platform::kRad2Deg + angleOffset);
}

// The comparison is strict: a point exactly max away fails, and a max of 0 accepts nothing, not
// even the sprite's own position.
bool SpriteExtensions::IsWithinDistance(const SR& sr, Vec2 worldPos, float max) {
  return Vec2::Distance(sr.GetTransform().Position().XY(), worldPos) < max;
}

}  // namespace nuvo
