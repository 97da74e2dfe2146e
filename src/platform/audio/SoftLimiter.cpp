#include "platform/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kAttackSeconds = 0.001F;
constexpr float kReleaseSeconds = 0.2F;

// The share per frame of a one-pole step that covers 63% of the way in `seconds`.
float PerFrame(float seconds, int frequency) {
  return 1.0F - std::exp(-1.0F / (seconds * static_cast<float>(std::max(1, frequency))));
}

// Identity below the threshold; above it a tanh curve that leaves with the same slope (1) and
// approaches the ceiling without reaching it.
float Knee(float x) {
  constexpr float kRoom = SoftLimiter::kCeiling - SoftLimiter::kThreshold;
  const float magnitude = std::fabs(x);
  if (magnitude <= SoftLimiter::kThreshold) return x;
  const float bent = SoftLimiter::kThreshold + kRoom * std::tanh((magnitude - SoftLimiter::kThreshold) / kRoom);
  return std::copysign(std::min(bent, SoftLimiter::kCeiling), x);
}

}  // namespace

SoftLimiter::SoftLimiter(int frequency, int channels)
    : _channels(std::max(1, channels)),
      _attack(PerFrame(kAttackSeconds, frequency)),
      _release(PerFrame(kReleaseSeconds, frequency)) {}

void SoftLimiter::Process(float* samples, std::size_t frames) {
  const auto width = static_cast<std::size_t>(_channels);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    float* at = samples + frame * width;
    float peak = 0.0F;
    for (std::size_t c = 0; c < width; ++c) peak = std::max(peak, std::fabs(at[c]));
    const float wanted = peak > kThreshold ? kThreshold / peak : 1.0F;
    _gain += (wanted - _gain) * (wanted < _gain ? _attack : _release);
    for (std::size_t c = 0; c < width; ++c) at[c] = Knee(at[c] * _gain);
  }
}

}  // namespace platform
