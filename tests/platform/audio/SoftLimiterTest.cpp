#include "platform/audio/SoftLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using platform::SoftLimiter;

constexpr int kRate = 44100;

// Interleaved stereo frames of a sine of `amplitude` on the left and `amplitude * rightShare` on the right.
std::vector<float> Sine(float amplitude, float seconds, float rightShare = 1.0F) {
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> out(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const float v = amplitude * std::sin(2.0F * std::numbers::pi_v<float> * 440.0F * static_cast<float>(i) / kRate);
    out[2 * i] = v;
    out[2 * i + 1] = v * rightShare;
  }
  return out;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0.0F;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(SoftLimiterTest, NoMixOfLoudSoundsLeavesAtFullScale) {
  struct Case {
    const char* what;
    float amplitude;
  };
  for (const Case& c : {Case{"two effects at full scale", 2.0F}, Case{"five at once", 5.0F},
                        Case{"a wild overshoot", 100.0F}, Case{"just over the threshold", 0.75F}}) {
    SCOPED_TRACE(c.what);
    SoftLimiter limiter(kRate, 2);
    std::vector<float> mix = Sine(c.amplitude, 0.5F);
    limiter.Process(mix.data(), mix.size() / 2);
    EXPECT_LT(Peak(mix), SoftLimiter::kCeiling + 1e-6F);
    // Once the gain has caught the burst, it is turned down, not squashed flat against the ceiling.
    const std::vector<float> settled(mix.begin() + static_cast<long>(mix.size() / 2), mix.end());
    EXPECT_LE(Peak(settled), 0.8F);
  }
}

TEST(SoftLimiterTest, AQuietMixPassesUnchangedAndTheGainRecoversAfterABurst) {
  SoftLimiter limiter(kRate, 2);
  const std::vector<float> quiet = Sine(0.5F, 0.1F);
  std::vector<float> out = quiet;
  limiter.Process(out.data(), out.size() / 2);
  EXPECT_EQ(out, quiet);

  std::vector<float> burst = Sine(3.0F, 0.05F);
  limiter.Process(burst.data(), burst.size() / 2);
  EXPECT_LT(limiter.Gain(), 0.3F);
  std::vector<float> after = Sine(0.5F, 1.5F);
  limiter.Process(after.data(), after.size() / 2);
  EXPECT_GT(limiter.Gain(), 0.99F) << "a fifth of a second to recover, not the rest of the round";
}

TEST(SoftLimiterTest, BothChannelsAreTurnedDownTogether) {
  SoftLimiter limiter(kRate, 2);
  std::vector<float> mix = Sine(2.0F, 0.3F, 0.25F);  // loud left, quiet right
  const std::vector<float> dry = mix;
  limiter.Process(mix.data(), mix.size() / 2);
  const std::size_t late = mix.size() - 2 * 100;  // a frame well after the attack, at the sine's crest or not
  for (std::size_t i = late; i < mix.size(); i += 2) {
    if (std::fabs(dry[i]) < 0.2F) continue;
    EXPECT_NEAR(mix[i + 1] / mix[i], 0.25F, 0.01F) << "the right channel keeps its share of the left";
  }
}

}  // namespace
