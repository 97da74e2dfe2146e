/*
 * Finds a hit area's world box by carrying the four corners of its local rectangle through the
 * object's transform and taking the extremes.
 */
#include "platform/input/PointerArea.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace platform {

platform::Bounds PointerArea::Bounds() const {
  const Affine2D m = GetTransform().WorldMatrix();
  const Vec2 h = size * 0.5F;
  const Vec3 corners[4] = {m.Apply({offset.x - h.x, offset.y - h.y, 0}), m.Apply({offset.x - h.x, offset.y + h.y, 0}),
                           m.Apply({offset.x + h.x, offset.y + h.y, 0}), m.Apply({offset.x + h.x, offset.y - h.y, 0})};
  // A 2 x 2 area turned 45 degrees about the origin gives about -1.41 to 1.41 on both axes; z
  // stays the first corner's.
  Vec3 lo = corners[0];
  Vec3 hi = corners[0];
  for (const Vec3& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), lo.z};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), hi.z};
  }
  return platform::Bounds::FromMinMax(lo, hi);
}

}  // namespace platform
