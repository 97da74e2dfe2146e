#pragma once
// The game's title in the menu: it drops in from just above the screen along a curve that overshoots
// below its place and settles back into it, a springy landing.

#include <functional>
#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform

namespace tolu::kitchen::mirel {

class TKMMenuController;

class TKMMenuTitle : public platform::Component {
 public:
  // Seconds before the drop, and of the drop. The menu is first seen as the scene loader's overlay
  // fades away, about 0.4 s after the scene starts: the drop begins as it clears, so the entrance
  // starts at once instead of after a pause on an empty kitchen.
  static constexpr float Delay = 0.4F;
  static constexpr float Duration = 0.5F;
  // The curve's control point: this share of the way from the start to the place, moved Overshoot
  // world units down.
  static constexpr float ControlShare = 0.9F;
  static constexpr float Overshoot = 7.0F;

  // Scene data: the title picture; its height decides how far above the screen the drop starts.
  platform::SpriteRenderer* srBounds = nullptr;

  // Takes the controller's camera.
  void Init(TKMMenuController& controller);
  // The title's place is where it stands now: it moves just above the camera's view and, after
  // Delay, drops into its place over Duration (linear in time along the curve); then onDone (may be
  // empty). A new Animate replaces the running one without its onDone.
  void Animate(std::function<void()> onDone);

  bool IsAnimating() const { return _tw.has_value(); }
  // Where the drop starts: the view's top centre raised by half the title's height (world).
  platform::Vec2 StartPos() const;

 protected:
  void Update(float dt) override;

 private:
  std::optional<nuvo::InterpolationFloat> _tw;
  platform::Camera* _cam = nullptr;
};

}  // namespace tolu::kitchen::mirel
