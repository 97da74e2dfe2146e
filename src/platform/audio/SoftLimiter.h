#pragma once
// The soft limiter on the game's output: whatever the mix adds up to, no sample leaves it at or above
// full scale. Several effects land at once at the serve moment; their sum can pass full scale, and a
// 16-bit or float device would cut it off flat (a crackle). The limiter works on interleaved float
// frames in -1..1 (larger values are the overshoot it removes), in two stages:
//   1. a gain that follows the loudest channel of each frame (stereo linked, so the image does not
//      wander): it drops within about a millisecond when a frame passes kThreshold and recovers over
//      about a fifth of a second, so a burst is turned down, not distorted;
//   2. a soft knee above kThreshold that bends what the gain has not caught yet smoothly towards
//      kCeiling, which it never reaches.
// Below kThreshold, with the gain recovered, samples pass unchanged. Runs on the sound thread; it
// holds only its own gain, so one limiter serves one stream.

#include <cstddef>

namespace platform {

class SoftLimiter {
 public:
  // Where limiting starts, as a linear sample value (about -3 dBFS).
  static constexpr float kThreshold = 0.7F;
  // The bound no output sample reaches (about -0.2 dBFS).
  static constexpr float kCeiling = 0.98F;

  // frequency: frames a second; channels: samples a frame (1 or more).
  SoftLimiter(int frequency, int channels);

  // Limits `frames` interleaved frames in place.
  void Process(float* samples, std::size_t frames);

  int Channels() const { return _channels; }
  // The gain now applied (1: not limiting).
  float Gain() const { return _gain; }

 private:
  int _channels = 1;
  float _attack = 1.0F;   // share of the way to a lower gain taken per frame
  float _release = 1.0F;  // share of the way back to 1 taken per frame
  float _gain = 1.0F;
};

}  // namespace platform
