#include "kitchen/game/ToluCookPulser.h"

#include <utility>

#include "platform/scene/Transform.h"

namespace tolu {

ToluCookPulser::ToluCookPulser(platform::Transform& target) : _initScale(target.LocalScale().x), _target(&target) {}

void ToluCookPulser::Pulse(std::function<void()> onDone) {
  _pingPong.emplace(_initScale, _initScale + AddScale, Duration, 2);
  _pingPong->Current.AddForever([this](float s) { _target->SetLocalScale({s, s, s}); });
  _pingPong->OnDone.AddForever([this, onDone = std::move(onDone)] {
    std::function<void()> run = onDone;
    _pingPong.reset();
    if (run) run();
  });
}

void ToluCookPulser::Update(float dt) {
  if (_pingPong) _pingPong->Update(dt);
}

}  // namespace tolu
