#pragma once
// The rate-us button: it wobbles now and then to draw a child's (or a parent's) eye, and a completed
// tap opens the game's store page for the running platform. Held down it stands still.

#include <memory>
#include <string>

#include "input_ui/NTappableUI.h"
#include "platform/base/Event.h"

namespace nuvo {
class NSmoothPingPong;
}

namespace tolu {

class ToluHudRateUs : public nuvo::NTappableUI {
 public:
  // Seconds of one leg of the wobble, and the legs of one wobble.
  static constexpr float ShakeLegDuration = 0.4F;
  static constexpr int ShakeLegs = 2;
  // The random pause before each wobble, seconds.
  static constexpr float ShakeMinPause = 1.0F;
  static constexpr float ShakeMaxPause = 3.0F;

  // Degrees the wobble turns the button each way.
  float shakeRotation = 5.0F;
  // Raised with the link just before it is handed to the platform's link opener.
  platform::Event<const std::string&> OnOpen;

  ToluHudRateUs();
  ~ToluHudRateUs() override;

  // The tappable's set-up, the press feedback (0.95 pressed, 1 released), the wobble stopped and
  // the button upright while pressed and started again on release, the link opened on a tap that
  // ends inside; and starts the wobble.
  void InitTappable(platform::Camera* camera) override;
  // Starts a new wobble after a random pause; each wobble that ends starts the next.
  void Shake();
  // Stops the wobble and stands the button upright.
  void StopShake();
  // Raises OnOpen with the running platform's store link and asks the platform to open it. An
  // empty link is not opened.
  void Open();

  bool IsShaking() const { return _pingPong != nullptr; }

 protected:
  void Update(float dt) override;

 private:
  std::unique_ptr<nuvo::NSmoothPingPong> _pingPong;
};

}  // namespace tolu
