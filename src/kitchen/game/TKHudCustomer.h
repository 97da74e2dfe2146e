#pragma once
// The HUD's count of customers served this round: the number, with a pulse at every change.

#include <memory>

#include "platform/scene/Component.h"
#include "tween/ToluPulser.h"

namespace platform {
class TextLabel;
}

namespace tolu::kitchen::mirel {

class TKHudCustomer : public platform::Component {
 public:
  // Scene data.
  platform::TextLabel* txtCounter = nullptr;

  // Makes the pulser and shows 0.
  void Init();
  int Cur() const { return _cur; }
  // Shows value as "{0}" and pulses.
  void SetCur(int value);
  void Increment() { SetCur(_cur + 1); }

 protected:
  void Update(float dt) override;

 private:
  std::unique_ptr<ToluPulser> _pulser;
  int _cur = 0;
};

}  // namespace tolu::kitchen::mirel
