#pragma once
// A named colour range: the tint of a part moves between two limits. Value 0 is the bottom limit,
// value 1 the top; every channel, alpha included, is interpolated linearly.

#include <string>

#include "platform/base/Math.h"

namespace tolu::charbuilding {

struct TChColorRangeData {
  // Colour id ("brown", "black", "gold", ...), compared with the standard id comparison.
  std::string id;
  // Colour at value 0.
  platform::Color bottomLimit = platform::Color::White();
  // Colour at value 1.
  platform::Color topLimit = platform::Color::White();

  // bottomLimit + (topLimit - bottomLimit) * clamp(t, 0, 1), per channel.
  platform::Color GetColor(float t) const;
};

}  // namespace tolu::charbuilding
