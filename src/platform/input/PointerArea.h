#pragma once
// A box-shaped 2D hit area for a world object that takes pointers without a sprite, or with a hit
// area other than its sprite's. The box is `size` world units of the object's own space centred on
// `offset`, carried through the object's transform. Where the object has a SpriteRenderer the area
// stands in for the sprite's picture in hit tests and sorts with that renderer; otherwise it sorts
// by its own sortingLayer and sortingOrder, like a renderer would.

#include "platform/base/Math.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/Component.h"

namespace platform {

class PointerArea : public Component {
 public:
  // Width and height in the object's local units (before its scale).
  Vec2 size{1.0F, 1.0F};
  // The box's centre in the object's local units.
  Vec2 offset;
  // Hit-test order when the object has no SpriteRenderer: as a renderer's (higher is hit first).
  int sortingLayer = SortingLayers::kDefault;
  int sortingOrder = 0;

  // The axis-aligned world box around the area, zero depth at the object's world z.
  platform::Bounds Bounds() const;
};

}  // namespace platform
