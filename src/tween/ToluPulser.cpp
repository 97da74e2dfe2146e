#include "tween/ToluPulser.h"

#include <utility>

namespace tolu {

ToluPulser::ToluPulser(platform::Transform& target) : _initScale(target.LocalScale().x), _target(&target) {}

void ToluPulser::Pulse(std::function<void()> onDone) {
  Pulse(kDefaultAddScale, kDefaultDuration, std::move(onDone));
}

void ToluPulser::Pulse(float addScale, float duration, std::function<void()> onDone) {
  _pingPong.emplace(0.0F, 1.0F, duration, 2);  // out and back; a running pulse ends silently
  _pingPong->Current.AddForever([this, addScale](float v) {
    const float s = _initScale + v * addScale;  // v is already clamped to 0..1
    _target->SetLocalScale({s, s, s});
  });
  // The ping-pong keeps this listener alive while it runs it, so onDone may pulse again or destroy
  // the pulser.
  _pingPong->OnDone.AddForever([this, onDone = std::move(onDone)] {
    _pingPong.reset();
    if (onDone) onDone();
  });
}

void ToluPulser::Update(float dt) {
  if (_pingPong) _pingPong->Update(dt);
}

}  // namespace tolu
