/*
 * Reads and changes UI rectangles through their anchors, offsets, anchored position, size and
 * scale. The many setter overloads narrow down to a few basic ones: local positions end in
 * SetLocalPos(Vec2), scales in SetScale(Vec2), and sizes in SetSize(Vec2), SetWidth or SetHeight.
 * The queries near the end work in world or screen space instead, where Intersects compares the
 * boxes that RectWorldPos builds.
 */
#include "input_ui/UiRectExtensions.h"

#include <algorithm>

#include "input_ui/FloatExt.h"
#include "input_ui/RectExt.h"
#include "platform/base/Log.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransformUtility.h"

namespace nuvo {

using platform::Vec2;
using platform::Vec3;
using RT = platform::RectTransform;
using Util = platform::RectTransformUtility;

Vec3 UiRectExtensions::ScreenToWorldPos(const RT& rect, Vec2 screenPos, const platform::Camera* camera) {
  return Util::ScreenPointToWorldPoint(rect, screenPos, camera);
}

Vec2 UiRectExtensions::ScreenToLocalPos(const RT& rect, Vec2 screenPos, const platform::Camera* camera) {
  Vec2 local;
  Util::ScreenPointToLocalPointInRectangle(rect, screenPos, camera, local);
  return local;
}

RT& UiRectExtensions::SetLeft(RT& rect, float left) {
  rect.SetOffsetMin({left, rect.OffsetMin().y});
  return rect;
}
// The right inset counts inwards while OffsetMax grows to the right, so the sign flips: an inset
// of 20 is stored as -20. SetTop does the same for y.
RT& UiRectExtensions::SetRight(RT& rect, float right) {
  rect.SetOffsetMax({-right, rect.OffsetMax().y});
  return rect;
}
RT& UiRectExtensions::SetTop(RT& rect, float top) {
  rect.SetOffsetMax({rect.OffsetMax().x, -top});
  return rect;
}
RT& UiRectExtensions::SetBottom(RT& rect, float bottom) {
  rect.SetOffsetMin({rect.OffsetMin().x, bottom});
  return rect;
}

// Resets position, x and y scale and rotation; size, anchors and pivot are not written.
RT& UiRectExtensions::Normalize(RT& rect) {
  rect.SetAnchoredPosition({0, 0});
  SetScale(rect, 1.0F);
  rect.SetLocalRotation(0.0F);
  return rect;
}

RT& UiRectExtensions::Stretch(RT& rect) {
  // Offsets are measured from the anchors, so the zero offsets below mean flush with the parent's
  // edges only with the anchors at its corners.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5F, 0.5F});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  return rect;
}

// Local means the anchored position here, as in the other local position calls of this struct, not
// the transform's local position.
RT& UiRectExtensions::SetLocalPos(RT& rect, Vec2 p) {
  rect.SetAnchoredPosition(p);
  return rect;
}
// Missing entries count as 0 rather than keeping the current value: an empty span moves the rect
// to (0, 0), and a single value also sets y to 0.
RT& UiRectExtensions::SetLocalPos(RT& rect, std::span<const float> values) {
  return SetLocalPos(rect, Vec2{!values.empty() ? values[0] : 0.0F, values.size() > 1 ? values[1] : 0.0F});
}
RT& UiRectExtensions::SetWorldPos(RT& rect, Vec2 p) {
  platform::Transform& t = rect.GetTransform();
  t.SetPosition({p.x, p.y, t.Position().z});
  return rect;
}
RT& UiRectExtensions::SetWorldPos(RT& rect, Vec3 p) {
  rect.GetTransform().SetPosition(p);
  return rect;
}
RT& UiRectExtensions::AddLocalPosX(RT& rect, float dx) { return AddLocalPos(rect, {dx, 0}); }
RT& UiRectExtensions::AddLocalPosY(RT& rect, float dy) { return AddLocalPos(rect, {0, dy}); }
RT& UiRectExtensions::AddLocalPos(RT& rect, Vec2 d) { return SetLocalPos(rect, rect.AnchoredPosition() + d); }
RT& UiRectExtensions::SetLocalX(RT& rect, float x) { return SetLocalPos(rect, {x, rect.AnchoredPosition().y}); }
RT& UiRectExtensions::SetLocalY(RT& rect, float y) { return SetLocalPos(rect, {rect.AnchoredPosition().x, y}); }

RT& UiRectExtensions::SetScale(RT& rect, Vec2 s) {
  rect.SetLocalScale({s.x, s.y, rect.LocalScale().z});
  return rect;
}
RT& UiRectExtensions::SetScale(RT& rect, float x, float y) { return SetScale(rect, Vec2{x, y}); }
RT& UiRectExtensions::SetScale(RT& rect, float s) { return SetScale(rect, Vec2{s, s}); }
// Missing entries count as 1, not as the current scale: a single 2 gives (2, 1).
RT& UiRectExtensions::SetScale(RT& rect, std::span<const float> values) {
  return SetScale(rect, Vec2{!values.empty() ? values[0] : 1.0F, values.size() > 1 ? values[1] : 1.0F});
}
RT& UiRectExtensions::SetScaleX(RT& rect, float x) { return SetScale(rect, Vec2{x, rect.LocalScale().y}); }
RT& UiRectExtensions::SetScaleY(RT& rect, float y) { return SetScale(rect, Vec2{rect.LocalScale().x, y}); }

Vec2 UiRectExtensions::Size(const RT& rect, bool shouldRound) {
  const Vec2 s = rect.Size();
  if (!shouldRound) return s;
  return {FloatExt::Round(s.x, 2), FloatExt::Round(s.y, 2)};
}

RT& UiRectExtensions::SetPivot(RT& rect, Vec2 pivot) {
  rect.SetPivot(pivot);
  return rect;
}

RT& UiRectExtensions::SetSize(RT& rect, Vec2 size) {
  rect.SetSizeWithCurrentAnchors(RT::Axis::Horizontal, size.x);
  rect.SetSizeWithCurrentAnchors(RT::Axis::Vertical, size.y);
  return rect;
}
RT& UiRectExtensions::SetSize(RT& rect, const RT& other) { return SetSize(rect, other.Size()); }
// The area's x and y become the anchored position, so they are relative to the rect's anchors;
// with ignorePos only the size is taken.
RT& UiRectExtensions::SetSize(RT& rect, const platform::Rect& area, bool ignorePos) {
  SetSize(rect, Vec2{area.width, area.height});
  if (!ignorePos) rect.SetAnchoredPosition({area.x, area.y});
  return rect;
}
RT& UiRectExtensions::DivideSize(RT& rect, float d) {
  // A zero divisor leaves the rect as it is, since dividing would give an infinite or NaN size.
  if (d == 0.0F) return rect;
  return SetSize(rect, rect.Size() / d);
}
RT& UiRectExtensions::MultiplySize(RT& rect, float m) { return SetSize(rect, rect.Size() * m); }
RT& UiRectExtensions::SetWidth(RT& rect, float width) {
  rect.SetSizeWithCurrentAnchors(RT::Axis::Horizontal, width);
  return rect;
}
RT& UiRectExtensions::AddWidth(RT& rect, float d) { return SetWidth(rect, rect.Size().x + d); }
RT& UiRectExtensions::SetHeight(RT& rect, float height) {
  rect.SetSizeWithCurrentAnchors(RT::Axis::Vertical, height);
  return rect;
}

// Shrinks both sides by one factor, so the proportions hold: 400 x 200 with max 100 has the factor
// 0.25 and becomes 100 x 50.
RT& UiRectExtensions::SetMaxSize(RT& rect, float max) {
  const Vec2 s = rect.Size();
  const float larger = std::max(s.x, s.y);
  // The test against zero matters for a negative max, where an empty rect would pass the first
  // test and divide by zero.
  if (larger > max && larger > 0.0F) SetSize(rect, s * (max / larger));
  return rect;
}

// Min applies to the larger side, so the smaller one may stay below it: 50 x 20 with min 100
// becomes 100 x 40. A 0 x 0 rect has no proportions to scale and is left alone.
RT& UiRectExtensions::SetMinSize(RT& rect, float min) {
  const Vec2 s = rect.Size();
  const float larger = std::max(s.x, s.y);
  if (larger < min && larger > 0.0F) SetSize(rect, s * (min / larger));
  return rect;
}

// Anchors, pivot and rotation stay rect's own, so the copied anchored position can put it
// elsewhere than other when their anchors or parents differ.
RT& UiRectExtensions::Copy(RT& rect, const RT& other) {
  SetSize(rect, other.Size());
  rect.SetLocalScale(other.LocalScale());
  rect.SetAnchoredPosition(other.AnchoredPosition());
  return rect;
}

// Index 0 is the width and 1 the height; other values are logged and change nothing.
RT& UiRectExtensions::SetOneOfSize(RT& rect, int index, float value) {
  switch (index) {
    case 0: return SetWidth(rect, value);
    case 1: return SetHeight(rect, value);
    default: platform::Log::Error("Invalid Vector2 index!"); return rect;
  }
}

RT& UiRectExtensions::SetRotation(RT& rect, float degrees) {
  rect.SetLocalRotation(degrees);
  return rect;
}
RT& UiRectExtensions::SetRotation(RT& rect, float /*x*/, float /*y*/, float z) { return SetRotation(rect, z); }
// Only the third angle is used; a span with fewer than three leaves the rotation alone.
RT& UiRectExtensions::SetRotation(RT& rect, std::span<const float> angles) {
  return angles.size() >= 3 ? SetRotation(rect, angles[2]) : rect;
}
RT& UiRectExtensions::AddRotation(RT& rect, float degrees) { return SetRotation(rect, rect.LocalRotation() + degrees); }
RT& UiRectExtensions::RandomizeRotation(RT& rect, float min, float max) {
  return SetRotation(rect, platform::Random::Range(min, max));
}

// Corner 0 serves as the origin, and the size is multiplied by the world scale to match it: 100 x
// 50 at scale 2 gives 200 x 100. The box lies along the world axes, so it matches the outline of a
// rect that is not rotated.
platform::Rect UiRectExtensions::RectWorldPos(const RT& rect) {
  const Vec3 corner = rect.GetWorldCorners()[0];
  const Vec2 size = rect.Size();
  const Vec3 scale = rect.GetTransform().LossyScale();
  return {corner.x, corner.y, size.x * scale.x, size.y * scale.y};
}

bool UiRectExtensions::Intersects(const RT& a, const RT& b) {
  return RectExt::Intersects(RectWorldPos(a), RectWorldPos(b));
}

bool UiRectExtensions::IsPointInRect(const RT& rect, Vec2 screenPos, const platform::Camera* camera) {
  return Util::RectangleContainsScreenPoint(rect, screenPos, camera);
}

float UiRectExtensions::Distance(const RT& a, const RT& b) {
  // XY drops z, so depth does not count; the distance runs between the transforms' positions, not
  // between edges.
  return Vec2::Distance(a.GetTransform().Position().XY(), b.GetTransform().Position().XY());
}

int UiRectExtensions::CountCornersVisibleFrom(const RT& rect, const platform::Camera* camera) {
  const auto w = static_cast<float>(platform::Screen::Width());
  const auto h = static_cast<float>(platform::Screen::Height());
  int count = 0;
  for (const Vec3& corner : rect.GetWorldCorners()) {
    const Vec2 s = Util::WorldToScreenPoint(camera, corner);
    // The upper bounds are exclusive, so a corner exactly on the right or top edge is not counted:
    // a rect covering the whole screen, from (0, 0) to (w, h), counts 1.
    if (s.x >= 0.0F && s.x < w && s.y >= 0.0F && s.y < h) ++count;
  }
  return count;
}

}  // namespace nuvo
