#include "core/RangeData.h"

#include <algorithm>

#include "platform/base/Math.h"
#include "platform/device/Random.h"

namespace nuvo {

namespace {
constexpr float kRangeLimit = 1000.0F;
}  // namespace

void RangeData::ClampOnce() {
  if (_hasClamped) return;
  min = std::clamp(min, 0.0F, kRangeLimit);
  max = std::clamp(max, min, kRangeLimit);
  _hasClamped = true;
}

float RangeData::GetRand() {
  ClampOnce();
  if (platform::Approximately(min, max)) return max;
  // The platform's draw includes its upper end; the range excludes max, so that one value is drawn
  // again (it comes out with a probability of about one in 2^24).
  float v = platform::Random::Range(min, max);
  while (v >= max) v = platform::Random::Range(min, max);
  return v;
}

}  // namespace nuvo
