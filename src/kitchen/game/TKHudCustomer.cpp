/*
 * Shows the served count and pulses on every SetCur, even when the value is unchanged.
 */
#include "kitchen/game/TKHudCustomer.h"

#include <string>

#include "platform/ui/TextLabel.h"

namespace tolu::kitchen::mirel {

void TKHudCustomer::Init() {
  // Made before SetCur so that the first 0 pulses too.
  _pulser = std::make_unique<ToluPulser>(GetTransform());
  SetCur(0);
}

void TKHudCustomer::SetCur(int value) {
  _cur = value;
  if (txtCounter != nullptr) txtCounter->text = std::to_string(value);
  if (_pulser) _pulser->Pulse();
}

void TKHudCustomer::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

}  // namespace tolu::kitchen::mirel
