#pragma once
// A heart flying from a customer's icon to the level bar on the round's result screen: after a delay
// it travels 0.6 s along a quadratic curve whose control point wobbles (a fresh random offset of up to
// one unit on each axis at every step), then deactivates itself.

#include <functional>
#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace tolu::kitchen::mirel {

class TKMEndingHeartAnim : public platform::Component {
 public:
  static constexpr float FlightSeconds = 0.6F;

  // Places the heart at fromPos (world) and flies it to toPos after delay seconds; onDone (may be
  // empty) runs on arrival, after the heart has been deactivated.
  void Animate(platform::Vec3 fromPos, platform::Vec3 toPos, float delay, std::function<void()> onDone);
  bool IsFlying() const { return _tw.has_value(); }

 protected:
  void Update(float dt) override;

 private:
  std::optional<nuvo::InterpolationFloat> _tw;
};

}  // namespace tolu::kitchen::mirel
