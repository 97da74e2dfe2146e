/*
 * Places a sprite in the world: DrawMatrix combines the flips with the object's transform,
 * WorldCorners sends the sprite's local rectangle through it, and Bounds wraps a box around those
 * corners.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace platform {

bool SpriteRenderer::SetSortingLayerName(std::string_view name) {
  const auto value = SortingLayers::ValueOf(name);
  if (!value) return false;
  sortingLayer = *value;
  return true;
}

Affine2D SpriteRenderer::DrawMatrix() const {
  Affine2D flip;
  flip.a = flipX ? -1.0F : 1.0F;
  flip.d = flipY ? -1.0F : 1.0F;
  // The flip applies first, in sprite space where the pivot is the origin, so the picture mirrors
  // without moving the pivot.
  return GetTransform().WorldMatrix() * flip;
}

std::array<Vec3, 4> SpriteRenderer::WorldCorners() const {
  const Affine2D m = DrawMatrix();
  const Rect r = sprite ? sprite->LocalRect() : Rect{};
  return {m.Apply({r.x, r.y, 0}), m.Apply({r.x, r.yMax(), 0}), m.Apply({r.xMax(), r.yMax(), 0}),
          m.Apply({r.xMax(), r.y, 0})};
}

platform::Bounds SpriteRenderer::Bounds() const {
  const auto corners = WorldCorners();
  // Starting from a real corner keeps the world origin out of the box.
  Vec3 lo = corners[0];
  Vec3 hi = corners[0];
  for (const Vec3& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), lo.z};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), hi.z};
  }
  return platform::Bounds::FromMinMax(lo, hi);
}

}  // namespace platform
