#pragma once
// Short-hands on UI rectangles. Setters return the rectangle. "Local position" is the anchored
// position (canvas units); rotation is the local rotation about the screen axis, degrees; scale is
// local. Screen points are pixels, origin bottom-left, y up; the camera is the one drawing the canvas
// (nullptr: a canvas drawn without one, world units = pixels).

#include <span>

#include "platform/base/Math.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace nuvo {

struct UiRectExtensions {
  using RT = platform::RectTransform;

  // The world point under a screen point, on the rectangle's plane.
  static platform::Vec3 ScreenToWorldPos(const RT& rect, platform::Vec2 screenPos, const platform::Camera* camera);
  // The point under a screen point in the rectangle's local space; (0, 0) for a rectangle squashed flat.
  static platform::Vec2 ScreenToLocalPos(const RT& rect, platform::Vec2 screenPos, const platform::Camera* camera);

  // The four edge offsets: left and bottom from the lower-left anchor inwards, right and top from
  // the upper-right anchor inwards.
  static RT& SetLeft(RT& rect, float left);
  static RT& SetRight(RT& rect, float right);
  static RT& SetTop(RT& rect, float top);
  static RT& SetBottom(RT& rect, float bottom);
  // Anchored position 0, scale 1, rotation 0.
  static RT& Normalize(RT& rect);
  // Anchors to the full parent, pivot (0.5, 0.5), all edge offsets 0.
  static RT& Stretch(RT& rect);

  static RT& SetLocalPos(RT& rect, platform::Vec2 p);
  // From the first two values (a float array or list); a missing value reads as 0.
  static RT& SetLocalPos(RT& rect, std::span<const float> values);
  static RT& SetWorldPos(RT& rect, platform::Vec2 p);
  static RT& SetWorldPos(RT& rect, platform::Vec3 p);
  static RT& AddLocalPosX(RT& rect, float dx);
  static RT& AddLocalPosY(RT& rect, float dy);
  static RT& AddLocalPos(RT& rect, platform::Vec2 d);
  static platform::Vec2 LocalPos(const RT& rect) { return rect.AnchoredPosition(); }
  static float LocalX(const RT& rect) { return rect.AnchoredPosition().x; }
  static RT& SetLocalX(RT& rect, float x);
  static float LocalY(const RT& rect) { return rect.AnchoredPosition().y; }
  static RT& SetLocalY(RT& rect, float y);

  static RT& SetScale(RT& rect, platform::Vec2 s);
  static RT& SetScale(RT& rect, float x, float y);
  // s for both x and y.
  static RT& SetScale(RT& rect, float s);
  // From the first two values; a missing value reads as 1.
  static RT& SetScale(RT& rect, std::span<const float> values);
  static RT& SetScaleX(RT& rect, float x);
  static RT& SetScaleY(RT& rect, float y);
  static RT& SetDefaultScale(RT& rect) { return SetScale(rect, 1.0F); }
  static platform::Vec2 Scale(const RT& rect) { return rect.LocalScale().XY(); }

  // Width and height, each rounded to 2 decimals (half to even) when shouldRound.
  static platform::Vec2 Size(const RT& rect, bool shouldRound = false);
  static float Width(const RT& rect) { return rect.Size().x; }
  static float Height(const RT& rect) { return rect.Size().y; }
  static RT& SetPivot(RT& rect, platform::Vec2 pivot);
  // Changes the edge offsets so that the size becomes size around the pivot (the pivot stays put).
  static RT& SetSize(RT& rect, platform::Vec2 size);
  // other's size.
  static RT& SetSize(RT& rect, const RT& other);
  // area's size; unless ignorePos, also the anchored position (area.x, area.y).
  static RT& SetSize(RT& rect, const platform::Rect& area, bool ignorePos);
  // The size divided by d; unchanged for d = 0.
  static RT& DivideSize(RT& rect, float d);
  static RT& MultiplySize(RT& rect, float m);
  static RT& SetWidth(RT& rect, float width);
  static RT& AddWidth(RT& rect, float d);
  static RT& SetHeight(RT& rect, float height);
  // Scales the size down uniformly so that the larger side is max; never up.
  static RT& SetMaxSize(RT& rect, float max);
  // Scales the size up uniformly so that the larger side is min when it is below min; never down.
  static RT& SetMinSize(RT& rect, float min);
  // other's size, scale and anchored position.
  static RT& Copy(RT& rect, const RT& other);
  // index 0 sets the width, 1 the height; any other index is logged as the error "Invalid Vector2 index!" and changes nothing.
  static RT& SetOneOfSize(RT& rect, int index, float value);

  static float Rotation(const RT& rect) { return rect.LocalRotation(); }
  static RT& SetRotation(RT& rect, float degrees);
  // Three angles about x, y and z: only z turns a 2D rectangle.
  static RT& SetRotation(RT& rect, float x, float y, float z);
  // A float array of three angles; the third (z) is used, fewer than three change nothing.
  static RT& SetRotation(RT& rect, std::span<const float> angles);
  static RT& AddRotation(RT& rect, float degrees);
  // A uniform random rotation in [min, max] degrees.
  static RT& RandomizeRotation(RT& rect, float min, float max);

  // The world rectangle: from the first world corner (lower-left), its size times the world scale.
  static platform::Rect RectWorldPos(const RT& rect);
  // Their world rectangles overlap (strictly).
  static bool Intersects(const RT& a, const RT& b);
  // The screen point falls inside the rectangle.
  static bool IsPointInRect(const RT& rect, platform::Vec2 screenPos, const platform::Camera* camera);
  // Plane distance of their world positions.
  static float Distance(const RT& a, const RT& b);
  // How many of the four world corners fall inside the screen (0 <= x < width, 0 <= y < height, pixels).
  static int CountCornersVisibleFrom(const RT& rect, const platform::Camera* camera);
  static bool IsFullyVisibleFrom(const RT& rect, const platform::Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) == 4;
  }
  static bool IsVisibleFrom(const RT& rect, const platform::Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) >= 1;
  }
};

}  // namespace nuvo
