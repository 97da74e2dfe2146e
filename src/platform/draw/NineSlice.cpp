#include "platform/draw/NineSlice.h"

namespace platform {

namespace {

// The four cut positions along one axis: where the picture begins, where the low border ends, where
// the high border begins, where the picture ends.
struct Cuts {
  std::array<float, 4> drawn{};
  std::array<float, 4> source{};
};

Cuts CutAxis(float start, float size, float pixels, float low, float high, float unitsPerPixel) {
  float lowUnits = low * unitsPerPixel;
  float highUnits = high * unitsPerPixel;
  const float both = lowUnits + highUnits;
  Cuts cuts;
  cuts.source = {0.0F, low, pixels - high, pixels};
  if (both > size) {
    const float shrink = size / both;
    lowUnits *= shrink;
    cuts.drawn = {start, start + lowUnits, start + lowUnits, start + size};  // the centre vanishes exactly
  } else {
    cuts.drawn = {start, start + lowUnits, start + size - highUnits, start + size};
  }
  return cuts;
}

}  // namespace

NineSlice NineSlice::Make(Rect rect, Vec2 pixelSize, const SpriteBorder& border, float unitsPerPixel) {
  const Cuts x = CutAxis(rect.x, rect.width, pixelSize.x, border.left, border.right, unitsPerPixel);
  const Cuts y = CutAxis(rect.y, rect.height, pixelSize.y, border.bottom, border.top, unitsPerPixel);
  NineSlice slice;
  for (std::size_t row = 0; row < 3; ++row)
    for (std::size_t column = 0; column < 3; ++column) {
      Part& part = slice.parts[row * 3 + column];
      part.rect = {x.drawn[column], y.drawn[row], x.drawn[column + 1] - x.drawn[column],
                   y.drawn[row + 1] - y.drawn[row]};
      part.source = {x.source[column], y.source[row], x.source[column + 1] - x.source[column],
                     y.source[row + 1] - y.source[row]};
    }
  return slice;
}

}  // namespace platform
