#include "tween/NSmoothPingPong.h"

namespace nuvo {

NSmoothPingPong::NSmoothPingPong(const InitOptions& initOptions, const PingPongOptions& options)
    : _options(options), _initOptions(initOptions) {
  StartEntry();
}

NSmoothPingPong::NSmoothPingPong(float initValue, const PingPongOptions& options)
    : NSmoothPingPong(InitOptions{initValue, 0.0F}, options) {}

NSmoothPingPong::~NSmoothPingPong() { CallGuard::Kill(_alive); }

void NSmoothPingPong::Update(float dt) {
  CallGuard guard(_alive);
  if (_pingPong) {
    _pingPong->Update(dt);
    if (!guard.Alive()) return;
  }
  // An entry that ends here creates the ping-pong after its turn above, so the swing takes its
  // first step on the next Update.
  if (_smooth) _smooth->Run(dt);  // may destroy this: touch nothing after
}

void NSmoothPingPong::StartEntry() {
  _smooth.emplace(_initOptions.Value, _options.From, _options.Duration / 2.0F, _initOptions.Delay);
  _smooth->OnLerp.AddForever([this](float v) { Current.Invoke(v); });
  _smooth->OnDone.AddForever([this] {
    _smooth.reset();  // the move is calling us, and it touches nothing of itself after this
    StartSwing();
  });
}

void NSmoothPingPong::StartSwing() {
  _pingPong.emplace(_options);
  _pingPong->Current.AddForever([this](float v) {
    _lastValue = v;
    Current.Invoke(v);
  });
  _pingPong->OnDone.AddForever([this] {
    _pingPong.reset();  // likewise
    StartExit();
  });
}

void NSmoothPingPong::StartExit() {
  _smooth.emplace(_lastValue, _initOptions.Value, _options.Duration / 2.0F, 0.0F);
  _smooth->OnLerp.AddForever([this](float v) { Current.Invoke(v); });
  _smooth->OnDone.AddForever([this] {
    _smooth.reset();
    OnDone.Invoke();
  });
}

}  // namespace nuvo
