#pragma once
// Facts of the screen the game draws to, in pixels. The backend sets them when the window opens and
// whenever it changes size; the headless backend sets the size it was asked for.

namespace platform {

class Screen {
 public:
  static int Width() { return _width; }
  static int Height() { return _height; }
  // Dots per inch; 96 where the system does not say.
  static float Dpi() { return _dpi; }

  static void Set(int width, int height, float dpi) {
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
    _dpi = dpi > 0.0F ? dpi : 96.0F;
  }

 private:
  static inline int _width = 1280;
  static inline int _height = 720;
  static inline float _dpi = 96.0F;
};

}  // namespace platform
