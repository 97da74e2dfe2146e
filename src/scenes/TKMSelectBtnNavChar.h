#pragma once
// A previous / next button of the select scene's chef strip: a tap pulses it and raises OnTap. A
// dimmed button (SetDisabled) still takes taps; its owner decides that they change nothing.

#include <memory>

#include "input_ui/NTappableUI.h"
#include "platform/base/Event.h"
#include "tween/ToluPulser.h"

namespace platform {
class Image;
}

namespace tolu::kitchen::mirel {

class TKMSelectController;

class TKMSelectBtnNavChar : public nuvo::NTappableUI {
 public:
  // Alpha of the button's image while disabled.
  static constexpr float DisabledAlpha = 0.5F;

  // Raised by every tap, after the pulse has started.
  platform::Event<> OnTap;

  // Takes the object's image, makes the pulser and starts taking taps through the controller's camera.
  void Init(TKMSelectController& controller);
  // Image alpha DisabledAlpha when flag, else 1.
  void SetDisabled(bool flag);
  // What a tap does: pulse, then OnTap.
  void Tap();

  platform::Image* Img() const { return _img; }

 protected:
  void Update(float dt) override;

 private:
  platform::Image* _img = nullptr;
  std::unique_ptr<ToluPulser> _pulser;
  platform::ScopedConnection _tapLink;
};

}  // namespace tolu::kitchen::mirel
