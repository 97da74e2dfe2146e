#pragma once
// A parabolic throw from From to To: x moves linearly, y moves linearly plus an arc that is 0 at
// both ends and ArcHeight half-way. Nothing happens until Launch; the owner then calls Update(dt)
// every frame. After OnDone it may be launched again.
//
// A callback may destroy or replace the projectile that is calling it. Not copyable or movable; keep
// it in a std::optional or a std::unique_ptr.

#include <functional>
#include <optional>

#include "platform/base/Math.h"
#include "tween/InterpolationFloat.h"

namespace nuvo {

class NTweenProjectile {
 public:
  // One report of the flight; a fresh record each time.
  struct LaunchEv {
    platform::Vec2 Pos{};       // the position on the arc
    float LerpProgress = 0.0F;  // the interpolation's value, 0 to 1
  };

  struct Options {
    platform::Vec2 From{};
    platform::Vec2 To{};
    float Duration = 0.0F;                             // seconds of flight
    float StartDelay = 0.0F;                           // seconds before the flight
    float ArcHeight = 0.0F;                            // world units above the straight line half-way
    std::function<void(const LaunchEv&)> OnLaunching;  // each position; may be empty
    std::function<void()> OnDone;                      // when it lands; may be empty
    std::function<void()> OnStart;                     // when the delay ends (only with StartDelay > 0)
  };

  // Stores the options; nothing moves before Launch.
  explicit NTweenProjectile(Options options);
  NTweenProjectile(const NTweenProjectile&) = delete;
  NTweenProjectile& operator=(const NTweenProjectile&) = delete;
  NTweenProjectile(NTweenProjectile&&) = delete;
  NTweenProjectile& operator=(NTweenProjectile&&) = delete;

  // Starts a flight from From, unless one is under way (then nothing changes). Returns this.
  NTweenProjectile& Launch();
  // Steps the flight by dt seconds.
  void Update(float dt);

  bool IsLaunching() const { return _isLaunching; }
  // The last reported position (From at launch).
  platform::Vec2 CurrentPos() const { return _curPos; }

 private:
  Options _options;
  bool _isLaunching = false;
  std::optional<InterpolationFloat> _lerp;
  platform::Vec2 _curPos{};
};

}  // namespace nuvo
