#pragma once
// One flying coin of the coin counter: it appears a little below and to the left of its target and
// swings along a short arc into it, then hides.

#include <functional>
#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace tolu::kitchen::mirel {

class TKHudCoinsAnim : public platform::Component {
 public:
  // Seconds of the flight.
  static constexpr float FlightDuration = 0.2F;
  // The start lies this many world units left of and below the target (each drawn in the range).
  static constexpr float StartOffsetMin = -2.0F;
  static constexpr float StartOffsetMax = -1.0F;
  // The arc's control point, from the start, in world units.
  static constexpr platform::Vec2 ControlOffset{0.2F, -2.0F};
  // A flight from a given point: the spread about it, the arc's rise over the middle of the path and
  // the longer flight.
  static constexpr float FromSpread = 0.4F;
  static constexpr float FromArc = 2.0F;
  static constexpr float FromFlightDuration = 0.45F;

  // Shows the coin at a random start near toPos (world units), waits delay seconds, flies into toPos
  // over FlightDuration along the quadratic curve through start + ControlOffset, hides and runs
  // onDone (may be empty). A new flight replaces the running one, whose onDone then never runs.
  void Animate(platform::Vec3 toPos, float delay, std::function<void()> onDone);
  // The same from fromPos (world units; a served customer), the start spread a little about it and
  // the arc rising from there; the coin waits at its start, shown, through the delay.
  void Animate(platform::Vec3 fromPos, platform::Vec3 toPos, float delay, std::function<void()> onDone);

  bool IsFlying() const { return _tw.has_value(); }

 protected:
  void Update(float dt) override;

 private:
  void Fly(platform::Vec2 start, platform::Vec2 control, platform::Vec2 to, float duration, float delay,
           std::function<void()> onDone);

  std::optional<nuvo::InterpolationFloat> _tw;
};

}  // namespace tolu::kitchen::mirel
