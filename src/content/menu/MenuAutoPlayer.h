#pragma once
// A player bot for the menu: once the play button takes taps, it presses and, a frame later,
// releases a pointer on the button's middle, queued like a player's (so the tap goes through the same
// hit tests and handlers). It taps once per scene. For demos, tests and benchmarks (--autoplay).

#include <functional>

#include "platform/input/InputEvent.h"
#include "platform/scene/Component.h"

namespace tolu::kitchen::mirel {
class TKMMenuBtnPlay;
}

namespace content {

class MenuAutoPlayer : public platform::Component {
 public:
  tolu::kitchen::mirel::TKMMenuBtnPlay* btnPlay = nullptr;
  // Queues a pointer event as the backend queues a player's.
  std::function<void(const platform::InputEvent&)> injectPointer;
  // The pointer the bot taps with: the mouse (kMouseLeft) or a finger (a touch id from 0).
  int pointerId = platform::kMouseLeft;
  // Seconds the bot waits once the button takes taps, as a child would look at it first.
  float lookTime = 0.3F;

  bool HasTapped() const { return _phase == Phase::Done; }

 protected:
  void Update(float dt) override;

 private:
  enum class Phase { Waiting, Looking, Pressed, Done };
  Phase _phase = Phase::Waiting;
  float _wait = 0.0F;
  platform::Vec2 _at;
};

}  // namespace content
