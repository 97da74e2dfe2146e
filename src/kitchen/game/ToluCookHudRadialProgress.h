#pragma once
// A radial countdown: a sprite whose visible arc ("_Arc2", degrees from the top, clockwise) shrinks
// from 360 to 0 over the duration, advancing only in frames in which the round's progress may
// advance (not paused, no customer walking).

#include <functional>
#include <optional>

#include "platform/render/MaterialPropertyBlock.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class SpriteRenderer;
}

namespace tolu::kitchen::mirel {
class IKitchenGameController;
}

namespace tolu {

class ToluCookHudRadialProgress : public platform::Component {
 public:
  static constexpr const char* ArcProperty = "_Arc2";

  // Raised at the end of the countdown, and with the progress t (0..1) on each step.
  std::function<void()> OnDone;
  std::function<void(float)> OnProgress;
  // Scene data: the radial look's values and the sprite that shows them.
  platform::MaterialPropertyBlock mat;
  platform::SpriteRenderer* srTarget = nullptr;

  // Keeps gc and the duration in seconds; puts a copy of mat with a full arc on srTarget.
  void Init(kitchen::mirel::IKitchenGameController& gc, int duration);
  // Starts (or restarts) the countdown.
  void Run();

  bool IsRunning() const { return _tw.has_value(); }
  // The arc shown, in degrees.
  float Arc() const { return _mat.GetFloat(ArcProperty, 360.0F); }

 protected:
  void Update(float dt) override;

 private:
  void SetArc(float degrees);

  kitchen::mirel::IKitchenGameController* _gc = nullptr;
  platform::MaterialPropertyBlock _mat;
  std::optional<nuvo::InterpolationFloat> _tw;
  int _duration = 0;
};

}  // namespace tolu
