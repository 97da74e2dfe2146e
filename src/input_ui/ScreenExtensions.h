#pragma once
// Measures of the screen, in pixels.

namespace nuvo {

struct ScreenExtensions {
  // The longer screen side over the shorter one (at least 1).
  static float AspectRatio();
  // The shorter screen side.
  static int MinLength();
  // The longer screen side.
  static int MaxLength();
};

}  // namespace nuvo
