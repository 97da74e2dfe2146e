#pragma once
// A wavy drift: every frame the current position (read through Pos) moves Speed x dt along the
// chosen direction and gets a wave offset Magnitude x sin(T x Frequency) across it, where T is the
// game clock (seconds since the program started), shared by all wavy tweens. The owner writes the
// reported position back, so the offsets accumulate frame after frame. It never ends.

#include <functional>
#include <utility>

#include "platform/base/Event.h"
#include "platform/base/Math.h"

namespace nuvo {

class NTweenWavy {
 public:
  enum class Direction { Horizontal = 0, Vertical = 1 };

  struct Options {
    Direction Dir = Direction::Horizontal;  // the direction of travel; the wave goes across it
    float Magnitude = 0.01F;                // world units of wave offset at the crest
    float Frequency = 5.0F;                 // radians of wave per second of game clock
    float Speed = 0.0F;                     // world units per second along Dir
    std::function<platform::Vec2()> Pos;    // the current position; required (nothing is reported without)
  };
  using ClockSource = std::function<double()>;

  // Receives each new position.
  platform::Event<platform::Vec2> CurPos;

  explicit NTweenWavy(Options options) : _options(std::move(options)) {}

  // Reports the next position for a frame of dt seconds.
  void Update(float dt);

  // The game clock in seconds since the program started (steady clock unless replaced).
  static double GameTime();
  // Replaces where the game clock comes from (tests, or a frame-counted clock); empty restores it.
  static void SetClock(ClockSource source);

 private:
  Options _options;
};

}  // namespace nuvo
