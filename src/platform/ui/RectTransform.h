#pragma once
// The layout of a UI object: a rectangle placed inside its parent's rectangle by anchors, a pivot, a
// size delta and an anchored position, in canvas units (the parent's local units). A root of the UI
// (the canvas) has no parent rectangle: its rectangle is just its size delta around its pivot.
//
// The object's Transform stays the one truth about where it stands: its local position is always the
// pivot's position in the parent's local space, the parent's pivot at the parent's origin. The
// anchored position is read back from it, so anything that moves the Transform (a tween, a world
// position setter, re-parenting with the world position kept) moves the anchored position with it.
// Layout changes are applied at once: a change that alters this rectangle's size or pivot re-places
// every RectTransform below it (through children that carry one), keeping their anchored positions.
// Rotation and scale are the Transform's, about the pivot.
//
// Anchors and pivot are normalised over the parent's rectangle and this one ((0, 0) lower-left, y up).
// Rect() is in this object's own local space, the pivot at the origin, as a renderer draws it.

#include <array>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class SceneObject;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // obj's RectTransform, added when it has none.
  static RectTransform& Of(SceneObject& obj);

  Vec2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vec2 v);
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  // Moves the pivot inside the rectangle; the anchored position is kept, so the rectangle moves.
  void SetPivot(Vec2 v);
  // The size minus the anchors' span of the parent's size; the plain size when both anchors meet.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 v);
  // The pivot relative to the anchors' reference point (the anchors' span interpolated by the pivot).
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 v);
  // The lower-left corner relative to the lower-left anchor; setting it moves only that corner.
  Vec2 OffsetMin() const;
  void SetOffsetMin(Vec2 v);
  // The upper-right corner relative to the upper-right anchor; setting it moves only that corner.
  Vec2 OffsetMax() const;
  void SetOffsetMax(Vec2 v);
  // Makes the rectangle `size` canvas units long on one axis with the anchors kept; it grows or shrinks about the pivot.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Width and height, in this object's local units.
  Vec2 Size() const;
  // This object's rectangle in its own local space (the pivot at the origin).
  platform::Rect Rect() const;
  // The same rectangle in the parent's local space, before this object's rotation and scale.
  platform::Rect RectInParent() const;
  // The parent's RectTransform, or nullptr for a UI root.
  RectTransform* ParentRect() const;
  // Lower-left, upper-left, upper-right and lower-right corners in this object's local space.
  std::array<Vec3, 4> GetLocalCorners() const;
  // The same corners in world units, through the object's world matrix.
  std::array<Vec3, 4> GetWorldCorners() const;

  float LocalRotation() const;  // degrees
  void SetLocalRotation(float degrees);
  Vec3 LocalScale() const;
  void SetLocalScale(Vec3 s);

 private:
  // The parent's rectangle in the parent's local space; an empty rectangle at the origin for a root.
  platform::Rect ParentRectValue() const;
  Vec2 AnchorReferencePoint() const;
  // Writes the Transform's local position for an anchored position (z kept).
  void PlaceAt(Vec2 anchoredPosition);
  // Applies a change that may move this rectangle's size or pivot, keeping the anchored position of
  // this object and of every RectTransform below it.
  template <class Change>
  void ChangeLayout(Change&& change);

  Vec2 _anchorMin{0.5F, 0.5F};
  Vec2 _anchorMax{0.5F, 0.5F};
  Vec2 _pivot{0.5F, 0.5F};
  Vec2 _sizeDelta{100.0F, 100.0F};
};

}  // namespace platform
