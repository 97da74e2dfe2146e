#pragma once
// A player bot for the select scene: once the scene has settled it taps the centred chef through a
// real pointer press and release at the chef's screen position (queued like a player's, so the tap
// goes through the same hit tests and handlers). A locked chef is not tapped: the bot first slides
// to the nearest unlocked one with the navigation buttons, tapped the same way. With shop set it first
// spends what it can afford, one purchase per look: it slides to a locked cuisine it can pay for and
// taps that chef (which buys it), else buys the centred cuisine's cheapest next upgrade level. For
// demos, tests, benchmarks and soaks (--autoplay, --shop).

#include <functional>

#include "platform/base/Math.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}
namespace tolu::kitchen::mirel {
class TKMSelectController;
}

namespace content {

class SelectAutoPlayer : public platform::Component {
 public:
  tolu::kitchen::mirel::TKMSelectController* controller = nullptr;
  // Seconds the bot waits before each tap, as a child looks before tapping.
  float delay = 1.0F;
  // Queues a pointer event as the backend queues a player's.
  std::function<void(const platform::InputEvent&)> injectPointer;
  // The pointer the bot taps with: the mouse (kMouseLeft) or a finger (a touch id from 0).
  int pointerId = platform::kMouseLeft;
  // Seconds after a tap on the chef that did not leave the scene before the bot taps again.
  float retryAfter = 3.0F;
  // Whether the bot buys what it can afford before it plays.
  bool shop = false;

  // Whether the bot has tapped the chef (once per scene, unless the tap was lost).
  bool HasTappedChef() const { return _tappedChef; }

 protected:
  void Update(float dt) override;

 private:
  void Press(platform::Vec2 screen);
  // One purchase step when shopping; false when there is nothing the bot can afford.
  bool Shop();

  float _wait = -1.0F;
  bool _releasePending = false;
  bool _tappedChef = false;
  float _sinceTap = 0.0F;
  platform::Vec2 _pressedAt;
};

}  // namespace content
