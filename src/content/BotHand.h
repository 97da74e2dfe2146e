#pragma once
// What the bots (--autoplay) share: where a UI object is on screen, so they can tap it through
// pointer events as a player's finger would, and a closer for the desktop service's full-screen ads,
// which a player closes with the close button once it works.

#include <functional>

#include "platform/base/Math.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace content {

// The middle of a UI object's rectangle in screen pixels, through its canvas's camera (the main
// camera when the canvas has none).
platform::Vec2 UiScreenCentre(const platform::SceneObject& obj);

// Closes an open full-screen house ad (on the persistent scene) with a tap on its close button,
// lookTime seconds after the button starts to work.
class AdAutoCloser : public platform::Component {
 public:
  float lookTime = 0.6F;
  std::function<void(const platform::InputEvent&)> injectPointer;
  int pointerId = platform::kMouseLeft;

  // Ads closed so far.
  int Closed() const { return _closed; }

 protected:
  void Update(float dt) override;

 private:
  float _wait = -1.0F;
  bool _pressed = false;
  platform::Vec2 _at;
  int _closed = 0;
};

}  // namespace content
