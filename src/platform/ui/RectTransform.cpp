/*
 * Turns anchors, pivot and size delta into a rectangle and a local position for the Transform.
 * Sizes are worked out on demand by going up the chain of parent rectangles, and the anchored
 * position is derived from the Transform, not stored. A change to the layout fields would
 * therefore shift the anchored positions that are read back. The setters pass such changes through
 * ChangeLayout, which saves those positions first and restores them afterwards.
 */
#include "platform/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace platform {

namespace {
// An anchored position as it was before a layout change, with the RectTransform to give it back
// to.
struct Placement {
  RectTransform* rect;
  Vec2 anchoredPosition;
};

// Pre-order: every RectTransform under obj reached through objects that carry one.
void CollectBelow(const SceneObject& obj, std::vector<Placement>& out) {
  for (std::size_t i = 0; i < obj.ChildCount(); ++i) {
    SceneObject* child = obj.GetChild(i);
    // A child without a RectTransform ends its branch: ParentRect looks only at the direct parent,
    // so nothing below that child depends on this rectangle.
    if (auto* rt = child->GetComponent<RectTransform>()) {
      out.push_back({rt, rt->AnchoredPosition()});
      CollectBelow(*child, out);
    }
  }
}

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

RectTransform& RectTransform::Of(SceneObject& obj) {
  if (auto* rt = obj.GetComponent<RectTransform>()) return *rt;
  return obj.AddComponent<RectTransform>();
}

template <class Change>
void RectTransform::ChangeLayout(Change&& change) {
  // The positions must be read before the change, because AnchoredPosition uses the current
  // anchors, pivots and parent sizes.
  std::vector<Placement> saved{{this, AnchoredPosition()}};
  CollectBelow(Owner(), saved);
  std::forward<Change>(change)();
  // Reference points depend on sizes, anchors and pivots but not on positions, so placing one
  // rectangle does not disturb the others.
  for (const Placement& p : saved) p.rect->PlaceAt(p.anchoredPosition);
}

platform::Rect RectTransform::ParentRectValue() const {
  const RectTransform* parent = ParentRect();
  return parent != nullptr ? parent->Rect() : platform::Rect{};
}

RectTransform* RectTransform::ParentRect() const {
  SceneObject* parent = Owner().Parent();
  return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::AnchorReferencePoint() const {
  const platform::Rect p = ParentRectValue();
  const Vec2 origin{p.x, p.y};
  const Vec2 size{p.width, p.height};
  // In a parent 100 wide with its left edge at -50, anchors 0 and 1 with a pivot of 0.25 give x =
  // -50 + 0.25 * 100 = -25.
  return origin + Mul(Lerp(_anchorMin, _anchorMax, _pivot), size);
}

void RectTransform::PlaceAt(Vec2 anchoredPosition) {
  Transform& t = GetTransform();
  const Vec2 local = AnchorReferencePoint() + anchoredPosition;
  t.SetLocalPosition({local.x, local.y, t.LocalPosition().z});
}

Vec2 RectTransform::AnchoredPosition() const { return GetTransform().LocalPosition().XY() - AnchorReferencePoint(); }

void RectTransform::SetAnchoredPosition(Vec2 v) { PlaceAt(v); }

void RectTransform::SetAnchorMin(Vec2 v) {
  ChangeLayout([&] { _anchorMin = v; });
}

void RectTransform::SetAnchorMax(Vec2 v) {
  ChangeLayout([&] { _anchorMax = v; });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  ChangeLayout([&] {
    _anchorMin = min;
    _anchorMax = max;
  });
}

void RectTransform::SetPivot(Vec2 v) {
  ChangeLayout([&] { _pivot = v; });
}

void RectTransform::SetSizeDelta(Vec2 v) {
  // Canvas::Refresh sets the size every frame; an equal value returns here without walking the
  // branch.
  if (v == _sizeDelta) return;
  ChangeLayout([&] { _sizeDelta = v; });
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - Mul(_sizeDelta, _pivot); }

Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + Mul(_sizeDelta, Vec2{1, 1} - _pivot); }

void RectTransform::SetOffsetMin(Vec2 v) {
  const Vec2 change = v - OffsetMin();
  // Keeps the upper-right corner still. With size 100, pivot 0.25 and a change of 20, the size
  // becomes 80 and the pivot moves 15, so the right edge stays at 75 from the old pivot.
  const Vec2 anchored = AnchoredPosition() + Mul(change, Vec2{1, 1} - _pivot);
  ChangeLayout([&] { _sizeDelta -= change; });
  // ChangeLayout has put the old anchored position back, so the new one has to be written after
  // it.
  PlaceAt(anchored);
}

void RectTransform::SetOffsetMax(Vec2 v) {
  const Vec2 change = v - OffsetMax();
  // The mirror of SetOffsetMin: the size grows by the change and the pivot moves by its own share
  // of it, which leaves the lower-left corner in place.
  const Vec2 anchored = AnchoredPosition() + Mul(change, _pivot);
  ChangeLayout([&] { _sizeDelta += change; });
  PlaceAt(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const platform::Rect p = ParentRectValue();
  Vec2 delta = _sizeDelta;
  if (axis == Axis::Horizontal) {
    // Under a parent 400 wide, anchors 0.25 and 0.75 span 200, so a wanted size of 300 needs a
    // delta of 100.
    delta.x = size - p.width * (_anchorMax.x - _anchorMin.x);
  } else {
    delta.y = size - p.height * (_anchorMax.y - _anchorMin.y);
  }
  SetSizeDelta(delta);
}

Vec2 RectTransform::Size() const {
  const platform::Rect p = ParentRectValue();
  // A root has an empty parent rectangle, so only the size delta remains.
  return Mul(Vec2{p.width, p.height}, _anchorMax - _anchorMin) + _sizeDelta;
}

platform::Rect RectTransform::Rect() const {
  const Vec2 size = Size();
  // A width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

platform::Rect RectTransform::RectInParent() const {
  const platform::Rect r = Rect();
  const Vec3 p = GetTransform().LocalPosition();
  return {p.x + r.x, p.y + r.y, r.width, r.height};
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
  const platform::Rect r = Rect();
  return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.yMax(), 0}, Vec3{r.xMax(), r.yMax(), 0}, Vec3{r.xMax(), r.y, 0}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  const Affine2D m = GetTransform().WorldMatrix();
  auto corners = GetLocalCorners();
  for (Vec3& c : corners) c = m.Apply(c);
  return corners;
}

float RectTransform::LocalRotation() const { return GetTransform().LocalRotation(); }
void RectTransform::SetLocalRotation(float degrees) { GetTransform().SetLocalRotation(degrees); }
Vec3 RectTransform::LocalScale() const { return GetTransform().LocalScale(); }
void RectTransform::SetLocalScale(Vec3 s) { GetTransform().SetLocalScale(s); }

}  // namespace platform
