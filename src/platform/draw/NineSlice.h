#pragma once
// The nine parts of a sliced picture: the corners keep the border's size, the edges between them
// stretch along their edge only, and the centre stretches both ways, so a panel's rim and rounded
// corners keep their shape at any size. Where the rectangle is narrower than its left and right
// borders together (or lower than bottom and top), both shrink in proportion until they meet, and
// the centre column (row) is empty: nothing overlaps. Fixed storage: nothing allocates.

#include <array>

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

struct NineSlice {
  struct Part {
    Rect rect;    // where the part is drawn, in the picture's local units
    Rect source;  // the sprite pixels it shows, from the sprite region's lower-left corner, y up
  };
  // Row by row from the bottom, each left to right: bottom-left, bottom, bottom-right, left, centre,
  // right, top-left, top, top-right. A part can be empty (a zero border, a vanished centre).
  std::array<Part, 9> parts{};

  // Slices rect for a sprite region of pixelSize pixels with border (pixels), drawing one border
  // pixel as unitsPerPixel local units.
  static NineSlice Make(Rect rect, Vec2 pixelSize, const SpriteBorder& border, float unitsPerPixel);
};

}  // namespace platform
