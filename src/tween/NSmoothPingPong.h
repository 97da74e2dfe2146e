#pragma once
// A ping-pong that eases in from a rest value and back out to it: a linear move from the rest value
// to From over Duration / 2 seconds (after the entry delay), then an NPingPong with the same options
// (its own Delay applies before its first leg), then a linear move from the last value back to the
// rest value over Duration / 2 seconds, then OnDone. With Count -1 it never leaves.
//
// Update(dt) steps the ping-pong first and then the entry or exit move, so the exit makes its first
// move on the frame the ping-pong ends. A listener may destroy or replace the smooth ping-pong that
// is calling it. Not copyable or movable; keep it in a std::optional or a std::unique_ptr.

#include <optional>

#include "platform/base/Event.h"
#include "tween/CallGuard.h"
#include "tween/InterpolationFloat.h"
#include "tween/NPingPong.h"
#include "tween/PingPongOptions.h"

namespace nuvo {

class NSmoothPingPong {
 public:
  // Where the swing rests before and after, and how long to wait before leaving it.
  struct InitOptions {
    float Value = 0.0F;  // the rest value
    float Delay = 0.0F;  // seconds before the entry move
  };

  // Receives every value: entry, swing and exit.
  platform::Event<float> Current;
  // Fires once, when the exit move has reached the rest value.
  platform::Event<> OnDone;

  // Starts the entry move at once.
  NSmoothPingPong(const InitOptions& initOptions, const PingPongOptions& options);
  // Rests at initValue, no entry delay.
  NSmoothPingPong(float initValue, const PingPongOptions& options);
  ~NSmoothPingPong();
  NSmoothPingPong(const NSmoothPingPong&) = delete;
  NSmoothPingPong& operator=(const NSmoothPingPong&) = delete;
  NSmoothPingPong(NSmoothPingPong&&) = delete;
  NSmoothPingPong& operator=(NSmoothPingPong&&) = delete;

  // Steps the ping-pong (if any), then the entry or exit move (if any), by dt seconds.
  void Update(float dt);

 private:
  void StartEntry();
  void StartSwing();
  void StartExit();

  std::optional<NPingPong> _pingPong;         // while swinging
  std::optional<InterpolationFloat> _smooth;  // the entry or the exit move
  PingPongOptions _options;
  InitOptions _initOptions;
  float _lastValue = 0.0F;  // the last value the ping-pong reported
  bool* _alive = nullptr;   // see CallGuard
};

}  // namespace nuvo
