#pragma once
// Keeping the display awake while the game runs: a child watching a round does not touch the screen
// for a while, and a screen that dims mid-round looks like the game froze.

namespace platform {

class Power {
 public:
  // On: the screen saver and display sleep are held off until switched off again (or the game ends).
  // Works before or after the window opens; harmless without a display.
  static void KeepScreenOn(bool on);
  static bool ScreenKeptOn() { return _keptOn; }

 private:
  static inline bool _keptOn = false;
};

}  // namespace platform
