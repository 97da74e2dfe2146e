#pragma once
// The menu's big play button. Hidden until the entrance reaches it; then it fades in, unrotates and
// grows into place, pulses once, and from then on wiggles every few seconds. A tap (a click on the
// button) pulses it and asks the controller to play; taps before the button has arrived do nothing.
// Taps during the scene change that follows are not blocked.

#include <functional>
#include <memory>
#include <optional>

#include "platform/input/IPointerClickHandler.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"
#include "tween/NSmoothPingPong.h"
#include "tween/ToluPulser.h"

namespace platform {
class SpriteRenderer;
}

namespace tolu::kitchen::mirel {

class TKMMenuController;

class TKMMenuBtnPlay : public platform::Component, public platform::IPointerClickHandler {
 public:
  // The arrival: seconds before it, and of it; the scale it grows from.
  static constexpr float ArriveDelay = 0.5F;
  static constexpr float ArriveDuration = 0.2F;
  static constexpr float ArriveFromScale = 0.5F;
  // The wiggle: seconds at rest before it, seconds per swing, and swings.
  static constexpr float ShakeRest = 1.5F;
  static constexpr float ShakeLeg = 0.3F;
  static constexpr int ShakeLegs = 2;

  // Scene data: the button's picture, which fades and turns; and the wiggle's reach, degrees.
  platform::SpriteRenderer* srBtn = nullptr;
  float shakeRotation = 5.0F;

  // Keeps the controller, makes the pulser on the button's own transform and hides the button.
  void Init(TKMMenuController& controller);
  // Shows the button transparent and turned, then after ArriveDelay over ArriveDuration (linear): the
  // picture's alpha 0 -> 1, its rotation from the turned angle to 0, the button's scale
  // ArriveFromScale -> 1. Then it pulses, takes taps, starts wiggling and runs onDone (may be empty).
  void Animate(std::function<void()> onDone);
  // After ShakeRest at rotation 0, the picture swings to -shakeRotation and +shakeRotation degrees,
  // ShakeLeg per swing, ShakeLegs swings, and comes back to 0; then the next wiggle starts.
  void Shake();
  // The picture transparent and turned, as before the arrival.
  void ResetAnimation();
  // Ignored until the arrival has ended; then pulses and asks the controller to play.
  void Tap();

  void OnPointerClick(const platform::PointerEventData& eventData) override;

  bool CanTap() const { return _canTap; }
  bool IsArriving() const { return _tw.has_value(); }
  bool IsShaking() const { return _pingPong != nullptr; }
  // The angle the picture arrives from, degrees.
  float FromRotation() const { return _fromRot; }

 protected:
  void Update(float dt) override;

 private:
  void SetAlpha(float alpha);
  void SetRotation(float degrees);

  TKMMenuController* _menuController = nullptr;
  bool _canTap = false;
  std::optional<nuvo::InterpolationFloat> _tw;
  std::unique_ptr<ToluPulser> _pulser;
  std::unique_ptr<nuvo::NSmoothPingPong> _pingPong;
  float _fromRot = 20.0F;
};

}  // namespace tolu::kitchen::mirel
