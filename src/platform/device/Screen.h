#pragma once
// Facts of the screen the game draws to, in pixels. The backend sets them when the window opens and
// whenever it changes size; the headless backend sets the size it was asked for.

namespace platform {

// The run's screen (held by platform::Services): 1280 x 720 at 96 dpi until a backend sets it.
class Screen {
 public:
  static int Width();
  static int Height();
  // Dots per inch; 96 where the system does not say.
  static float Dpi();

  // Sizes below 1 pixel count as 1, a dpi of 0 or less as 96.
  static void Set(int width, int height, float dpi);
};

}  // namespace platform
