#include "tween/NTweenWavy.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "platform/base/Services.h"

namespace nuvo {

namespace {
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

struct WavyClock {
  NTweenWavy::ClockSource source;  // empty: seconds since the program started
};
NTweenWavy::ClockSource& Clock() { return platform::Services::Current().Get<WavyClock>().source; }
}  // namespace

double NTweenWavy::GameTime() {
  if (const ClockSource& source = Clock()) return source();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProgramStart).count();
}

void NTweenWavy::SetClock(ClockSource source) { Clock() = std::move(source); }

void NTweenWavy::Update(float dt) {
  if (!_options.Pos) return;
  const platform::Vec2 p = _options.Pos();
  // The product stays in double until after the sine, keeping the phase precise as the clock
  // grows.
  const float d = _options.Magnitude * static_cast<float>(std::sin(GameTime() * _options.Frequency));
  const float travel = _options.Speed * dt;
  if (_options.Dir == Direction::Horizontal) {
    CurPos.Invoke({p.x + travel, p.y + d});
  } else {
    CurPos.Invoke({p.x + d, p.y + travel});
  }
}

}  // namespace nuvo
